#!/usr/bin/env bash
# Checks that the committed picture of the story mission's timeline is the
# one the demo draws: runs the demo command given, with --timeline-svg, and
# compares the bytes.
# Usage: check_timeline_picture.sh <committed.svg> <demo command>...
set -euo pipefail
committed=$1
shift
drawn=$(mktemp)
trap 'rm -f "$drawn"' EXIT
"$@" --timeline-svg "$drawn"
if ! cmp -s "$committed" "$drawn"; then
  echo "FAIL: $committed is not the picture the demo draws; draw it again with:"
  echo "  $* --timeline-svg $committed"
  diff "$committed" "$drawn" | head -20 || true
  exit 1
fi
echo "ok: $committed is the picture the demo draws"
