#!/usr/bin/env bash
# Runs a Windows program under Wine: run_under_wine.sh <wine64> <program> [args...]
# The output goes through a file, since Wine's helper processes may hold the
# pipes of the started program open after it exits; it is shown as it comes,
# so that a long run's progress is seen while it works. A start that fails
# with "wine client error" (a server still shutting down) is retried.
set -uo pipefail
wine=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for attempt in 1 2 3; do
  : >"$log"
  "$wine" "$@" >"$log" 2>&1 </dev/null &
  pid=$!
  tail -n +1 -f --pid="$pid" "$log" |
    grep --line-buffered -v -e "it looks like wine32 is missing" -e "multiarch" \
      -e "dpkg --add-architecture" -e "apt-get install wine32"
  wait "$pid"
  status=$?
  if [[ $status -ne 0 ]] && grep -q "wine client error" "$log" && [[ $attempt -lt 3 ]]; then
    sleep 2
    continue
  fi
  break
done
exit $status
