#!/usr/bin/env bash
# Checks that every C++ file of the project is formatted by clang-format. The
# files come from the file system, so that a copy without git history is
# checked too; finding none fails.
set -euo pipefail
cd "$(dirname "$0")/../.."
mapfile -t files < <(find config host randomizer variants sim tests bench \
  -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [[ ${#files[@]} -eq 0 ]]; then
  echo "FAIL: no C++ file found to check"
  exit 1
fi
clang-format --dry-run -Werror "${files[@]}"
echo "ok: ${#files[@]} files formatted"
