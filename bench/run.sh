#!/usr/bin/env bash
# Prints the benchmark table, then the instructions one steady-state census
# entry costs, counted by callgrind (a figure machine noise does not move),
# then the shipped randomizer_full.asi measured under Wine in the stand-in
# host, which fails when the DLL does not keep the bounds players read.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)" --target randomizer_bench steady_state_probe >/dev/null

build/linux/randomizer_bench --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true

# Instructions of a whole run; two runs differ by `passes` passes over 499 entries.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null build/linux/steady_state_probe 499 "$1" 2>&1 |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
fewer=$(instructions 50)
more=$(instructions 150)
echo
echo "| steady-state entry, counted by callgrind | $(( (more - fewer) / (100 * 499) )) instructions | - | - | - | - |"

echo
echo "The shipped DLL, under Wine:"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" --target randomizer_full shipped_dll_bench >/dev/null
source tools/wine.sh
trap stop_wine EXIT
(cd "$WINE_BUILD_DIR" &&
  ../../tests/release/run_under_wine.sh "$WINE_LOADER" shipped_dll_bench.exe randomizer_full.asi)
