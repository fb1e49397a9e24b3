#!/usr/bin/env bash
# Runs the demo and holds its report to what a reader is promised: it ends
# well (every claim held), no line is wider than 100 columns, and it closes
# with its verdicts. Windows line ends are not columns.
# Usage: check_demo_report.sh <demo command>...
set -euo pipefail
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! "$@" >"$report"; then
  echo "FAIL: the demo exited with a failed claim or an error:"
  grep -E "FAILS|error" "$report" || tail -5 "$report"
  exit 1
fi
widest=$(tr -d '\r' <"$report" | awk '{ if (length > w) w = length } END { print w + 0 }')
if [[ $widest -gt 100 ]]; then
  echo "FAIL: the widest line of the demo is $widest columns:"
  tr -d '\r' <"$report" | awk 'length > 100' | head -3
  exit 1
fi
if ! tr -d '\r' <"$report" | sed -n '/^Verdicts:$/,$p' | grep -q '^  holds '; then
  echo "FAIL: the demo does not close with its verdicts"
  exit 1
fi
echo "ok: the demo held every claim, in lines of at most $widest columns, verdicts last"
