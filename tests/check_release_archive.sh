#!/usr/bin/env bash
# Checks that the release archive holds exactly the given files, and that the
# sample configuration in it sets the plug-in's default key, as the plug-in
# reads it.
# Usage: check_release_archive.sh <archive.zip> <default key> <file>...
set -euo pipefail
export LC_ALL=C
archive=$1
default_key=$2
shift 2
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
