#!/usr/bin/env bash
# Checks that the release archive holds exactly the given files, and that the
# sample configuration in it sets the default key as the plug-in reads it.
# Usage: check_release_archive.sh <archive.zip> <file>...
set -euo pipefail
export LC_ALL=C
archive=$1
shift
listed=$(cmake -E tar tf "$archive" | sort | tr '\n' ' ')
expected=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
if [[ $listed != "$expected" ]]; then
  echo "FAIL: the archive holds: $listed; expected: $expected"
  exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$scratch" && cmake -E tar xf "$archive")
grep -q $'^toggleKey = 113\r$' "$scratch/Randomizer_Config.ini" || { echo "FAIL: sample key"; exit 1; }
grep -q $'^\\[RandomConfiguration\\]\r$' "$scratch/Randomizer_Config.ini" || { echo "FAIL: section"; exit 1; }
if head -c 3 "$scratch/Randomizer_Config.ini" | grep -q $'\xef\xbb\xbf'; then
  echo "FAIL: the sample starts with a byte-order mark"
  exit 1
fi
echo "ok: $archive"
