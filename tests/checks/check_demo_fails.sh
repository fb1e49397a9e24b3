#!/usr/bin/env bash
# The demo must say so when a claim fails: run in a folder whose settings
# file keeps the lawmen's own weapons, its claim that every armed living
# human near the player was rearmed fails, and the program exits 1, with the
# verdict line and the summary saying FAILS.
# Usage: check_demo_fails.sh <demo command>...
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
printf '[People]\nneverRearmedGroups = REL_COP\n' >"$folder/Randomizer_Config.ini"
status=0
(cd "$folder" && "$@" >report.txt 2>/dev/null) || status=$?
report=$(tr -d '\r' <"$folder/report.txt")
claim="every armed living human near the player was rearmed once"
if [[ $status -ne 1 ]]; then
  echo "FAIL: the demo exited $status, not 1, with a claim that cannot hold"
  exit 1
fi
if ! grep -q "^Verdict: FAILS: $claim" <<<"$report"; then
  echo "FAIL: the demo exited 1 without the verdict line of the failed claim"
  exit 1
fi
if ! sed -n '/^Verdicts:$/,$p' <<<"$report" | grep -q "^  FAILS  $claim"; then
  echo "FAIL: the demo's closing verdicts do not show the failed claim"
  exit 1
fi
echo "ok: with the lawmen left alone, the demo failed its claim, said so and exited 1"
