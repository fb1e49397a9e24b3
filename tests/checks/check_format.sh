#!/usr/bin/env bash
# Checks that every C++ file of the project is formatted by clang-format:
# every one under the project's folders, whichever folder it is in, build
# and release output left out. The files come from the file system, so that
# a copy without git history is checked too; finding none fails.
set -euo pipefail
cd "$(dirname "$0")/../.."
mapfile -t files < <(find . \( -path ./build -o -path ./dist -o -path ./.git -o -path ./.cache \) \
  -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
if [[ ${#files[@]} -eq 0 ]]; then
  echo "FAIL: no C++ file found to check"
  exit 1
fi
clang-format --dry-run -Werror "${files[@]}"
echo "ok: ${#files[@]} files formatted"
