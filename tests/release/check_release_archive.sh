#!/usr/bin/env bash
# Checks that the release archive holds exactly the given files, and that the
# sample configuration in it sets the plug-in's default key, as the plug-in
# reads it. The key comes from a deliverable's end-to-end program, run under
# Wine with --facts.
# Usage: check_release_archive.sh <archive.zip> <wine64> <facts program> <file>...
set -euo pipefail
export LC_ALL=C
archive=$1
facts=$3
default_key=$("$(dirname "$0")/run_under_wine.sh" "$2" "$facts" --facts | tr -d '\r' |
  awk '$1 == "default-key" { print $2 }')
shift 3
if [[ -z $default_key ]]; then
  echo "FAIL: $facts names no default key"
  exit 1
fi
listed=$(cmake -E tar tf "$archive" | sort | tr '\n' ' ')
expected=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
if [[ $listed != "$expected" ]]; then
  echo "FAIL: the archive holds: $listed; expected: $expected"
  exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$scratch" && cmake -E tar xf "$archive")
grep -q "^toggleKey = $default_key"$'\r$' "$scratch/Randomizer_Config.ini" || {
  echo "FAIL: the sample does not set toggleKey = $default_key"
  exit 1
}
grep -q $'^\\[RandomConfiguration\\]\r$' "$scratch/Randomizer_Config.ini" || { echo "FAIL: section"; exit 1; }
if head -c 3 "$scratch/Randomizer_Config.ini" | grep -q $'\xef\xbb\xbf'; then
  echo "FAIL: the sample starts with a byte-order mark"
  exit 1
fi
echo "ok: $archive"
