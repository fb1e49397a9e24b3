#!/usr/bin/env bash
# Checks that the folders depend one way: each quoted #include of a C++ file
# must be allowed by a rule below for that file. Any other fails the check.
# These rules are the project's include rules; the READMEs point here.
set -euo pipefail -o noglob
cd "$(dirname "$0")/../.."

# The rules: a file matching the first pattern may include what matches the
# others. The plug-in's folders first, lowest first; then the simulator's
# halves, the game below what plays it; the tests and benchmarks may reach
# everything.
rules=(
  "config/*                config/*"
  "host/*                  host/*"
  "host/entry*             randomizer/* config/*"   # the DLL entry: the top of the plug-in
  "host/module_objects.cpp randomizer/* config/*"   # the objects built at load
  "host/linked_plugin.cpp  randomizer/* config/*"   # the plug-in linked into the Linux programs
  "variants/*              variants/* host/natives.h"
  "randomizer/*            randomizer/* host/* config/* variants/*"
  "sim/game/*              sim/game/*"              # the game alone: nothing else of the simulator
  "sim/host/*              sim/host/* sim/game/* host/host_api.h"  # the script host implements
                                                    # the plug-in's side of the seam
  "sim/play/*              sim/play/* sim/host/* sim/game/*"       # scenes and sessions
  "sim/game_folder/*       sim/game_folder/* sim/host/*"           # the game folder's stand-ins
  "sim/demo/*              sim/demo/* sim/play/* sim/host/* sim/game/*"
  "sim/demo/demo.cpp       host/entry.h host/linked_plugin.h"  # the Linux demo links the plug-in
  "tests/*                 *"
  "bench/*                 *"
)

allowed() {
  local file=$1 include=$2 rule from targets target
  for rule in "${rules[@]}"; do
    read -r from targets <<<"${rule%%#*}"
    # shellcheck disable=SC2053
    [[ $file == $from ]] || continue
    for target in $targets; do
      # shellcheck disable=SC2053
      [[ $include == $target ]] && return 0
    done
  done
  return 1
}

# The project's C++ files, from the file system: a copy without git history
# (a source archive) is checked as well, and a new file before it is added.
mapfile -t files < <(find config host randomizer variants sim tests bench \
  -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [[ ${#files[@]} -eq 0 ]]; then
  echo "FAIL: no C++ file found to check"
  exit 1
fi

status=0
for file in "${files[@]}"; do
  while IFS= read -r include; do
    if ! allowed "$file" "$include"; then
      echo "FAIL: $file includes $include"
      status=1
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done
[[ $status -eq 0 ]] && echo "ok: every include of ${#files[@]} files follows the folders' order"
exit $status
