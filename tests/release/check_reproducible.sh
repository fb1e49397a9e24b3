#!/usr/bin/env bash
# Builds the release a second time, from a copy of the sources in another
# folder into another build folder, and checks that the DLLs, the zip and its
# checksum list come out byte for byte as in the first build.
# Usage: check_reproducible.sh <source dir> <first build dir> <commit> <commit date> <file>...
# The files are named relative to the build folders.
set -euo pipefail
source=$1
first=$2
commit=$3
date=$4
shift 4

scratch=$(mktemp -d /tmp/randomizer-second-build-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
copy=$scratch/another/place/source
second=$scratch/another/build
mkdir -p "$copy"
if [[ $# -eq 0 ]]; then
  echo "FAIL: no file named to compare"
  exit 1
fi
# The source tree from the file system, without what builds and git leave:
# a copy without git history is built the same way.
tar -C "$source" --exclude=./build --exclude=./dist --exclude=./.git -cf - . | tar -C "$copy" -xf -
if [[ ! -f $copy/CMakeLists.txt ]]; then
  echo "FAIL: no source tree copied from $source"
  exit 1
fi

cmake -S "$copy" -B "$second" -DCMAKE_TOOLCHAIN_FILE="$copy/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release "-DRANDOMIZER_COMMIT=$commit" "-DRANDOMIZER_COMMIT_DATE=$date" \
  >/dev/null
cmake --build "$second" --target release -j "$(nproc)" >/dev/null

status=0
for name in "$@"; do
  a=$(sha256sum <"$first/$name" | cut -d' ' -f1)
  b=$(sha256sum <"$second/$name" | cut -d' ' -f1)
  echo "$a  $b  $name"  # first build, second build
  if [[ $a != "$b" ]]; then
    echo "FAIL: $name differs between the two builds"
    status=1
  fi
done
[[ $status == 0 ]] && echo "ok: two builds, the same bytes"
exit $status
