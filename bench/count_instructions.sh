#!/usr/bin/env bash
# count_instructions.sh <steady_state_probe>
# Prints the table row of the instructions one steady-state census entry
# costs, counted by callgrind: the difference between two whole runs of the
# probe that differ only in their passes, divided by the entries those extra
# passes met. Machine noise does not move it; the compiler and its flags do.
set -euo pipefail
probe=$1
entries=499
fewer=50
more=150

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$probe" "$entries" "$1" 2>&1 |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
low=$(instructions "$fewer")
high=$(instructions "$more")
echo "| steady-state entry ($entries), counted by callgrind over $more passes less $fewer" \
  "| $(( (high - low) / ((more - fewer) * entries) )) instructions | - | - | - | - |"
