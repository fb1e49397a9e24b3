#!/usr/bin/env bash
# Holds the folders to one order, in the sources and in the build: each
# quoted #include of a C++ file must be allowed by a rule below for that
# file, no two folders may include each other (directly or round a longer
# loop), and with the build folder given, each library and program of the
# build may link only what its folder may include. These rules are the
# project's layering rules; the READMEs point here.
# Usage: check_layering.sh [<build folder>]
set -euo pipefail -o noglob
build=${1:+$(cd "$1" && pwd)}
cd "$(dirname "$0")/../.."

# The rules: a file matching the first pattern may include what matches the
# others. At the bottom, the game's data (game_data/: the headers the build
# generates from it), which the plug-in and the simulator both read and
# which reads neither. Then the plug-in's folders, lowest first: the seam to
# the script host, the configuration, the profiles, the randomizer, and the
# DLL as a whole on top. Then the simulator's, the game at the bottom; the
# tests and benchmarks may reach everything.
rules=(
  "game_data/*             game_data/*"                  # the game's data
  "host/*                  host/* game_data/*"           # the seam: host, keyboard, natives
  "config/*                config/* game_data/*"
  "variants/*              variants/* game_data/native_hashes.h"
  "randomizer/*            randomizer/* host/* config/* variants/* game_data/*"
  "module/*                module/* randomizer/* config/* host/* game_data/*"  # the DLL as a whole
  "sim/game/scripts/*      sim/game/* game_data/*"       # the game's own scripts
  "sim/game/*              sim/game/* game_data/*"       # the game alone
  "sim/script_host/*       sim/script_host/* sim/game/* host/host_api.h"  # the stand-in host
                                                         # implements the plug-in's seam
  "sim/play/*              sim/play/* sim/script_host/* sim/game/*"  # scenes and sessions
  "sim/game_folder/*       sim/game_folder/* sim/script_host/*"      # the game folder's stand-ins
  "sim/demo/*              sim/demo/* sim/play/* sim/script_host/* sim/game/*"
  "sim/demo/demo.cpp       module/entry.h module/linked_plugin.h"  # the Linux demo links the plug-in
  "tests/*                 *"
  "bench/*                 *"
)
# The one link no include stands for: the seam's functions are declared in
# host/ and defined by the platform it is built for (on Linux, the
# simulator's stand-in host).
seam_target=host
seam_binding=platform

matches() {  # matches <text> <pattern>
  # shellcheck disable=SC2053
  [[ $1 == $2 ]]
}

allowed() {
  local file=$1 include=$2 rule from targets target
  for rule in "${rules[@]}"; do
    read -r from targets <<<"${rule%%#*}"
    matches "$file" "$from" || continue
    for target in $targets; do
      matches "$include" "$target" && return 0
    done
  done
  return 1
}

# The project's C++ files, from the file system: a copy without git history
# (a source archive) is checked as well, and a new file before it is added.
mapfile -t files < <(find game_data config host module randomizer variants sim tests bench \
  -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [[ ${#files[@]} -eq 0 ]]; then
  echo "FAIL: no C++ file found to check"
  exit 1
fi

status=0
declare -A folder_uses=()
for file in "${files[@]}"; do
  while IFS= read -r include; do
    if ! allowed "$file" "$include"; then
      echo "FAIL: $file includes $include"
      status=1
    elif [[ ${file%/*} != "${include%/*}" && $file != tests/* && $file != bench/* ]]; then
      folder_uses["${file%/*} ${include%/*}"]=1
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done
[[ $status -eq 0 ]] && echo "ok: every include of ${#files[@]} files follows the folders' order"

# No loop among the folders, by what they include.
declare -A edges=()
for pair in "${!folder_uses[@]}"; do
  read -r from to <<<"$pair"
  edges[$from]+=" $to"
done
declare -A state=()  # 1 on the walk, 2 done
loop_found=0
visit() {
  local folder=$1 next
  state[$folder]=1
  for next in ${edges[$folder]:-}; do
    if [[ ${state[$next]:-0} -eq 1 ]]; then
      echo "FAIL: folders include each other round a loop through $folder and $next"
      loop_found=1
    elif [[ ${state[$next]:-0} -eq 0 ]]; then
      visit "$next"
    fi
  done
  state[$folder]=2
}
for folder in "${!edges[@]}"; do
  [[ ${state[$folder]:-0} -eq 0 ]] && visit "$folder"
done
if [[ $loop_found -eq 0 ]]; then
  echo "ok: no two folders include each other"
else
  status=1
fi

# The build graph: each target's folders (those of its sources) against the
# folders of what it links, for the targets the build lists in layer_links.txt.
[[ -z $build ]] && exit $status
links_file=$build/layer_links.txt
if [[ ! -s $links_file ]]; then
  echo "FAIL: $links_file lists no target"
  exit 1
fi
declare -A target_folders=()
while IFS=$'\t' read -r target folders _; do
  target_folders[$target]=$folders
done <"$links_file"

# Whether a file of folder `from` may include some file of folder `to`.
folder_allowed() {
  local from=$1 to=$2 rule pattern targets target
  [[ $from == "$to" ]] && return 0
  for rule in "${rules[@]}"; do
    read -r pattern targets <<<"${rule%%#*}"
    [[ ${pattern%/*} == "$from" ]] || matches "$from/-" "$pattern" || continue
    for target in $targets; do
      [[ ${target%/*} == "$to" ]] || matches "$to/-" "$target" && return 0
    done
  done
  return 1
}

checked=0
while IFS=$'\t' read -r target folders linked; do
  IFS=';' read -r -a froms <<<"$folders"
  IFS=';' read -r -a uses <<<"$linked"
  for used in "${uses[@]}"; do
    used=${used#\$<LINK_ONLY:}
    used=${used%>}
    if [[ $target == "$seam_target" && $used == "$seam_binding" ]]; then
      continue
    fi
    [[ -n ${target_folders[$used]+set} ]] || continue  # outside the project's folders
    IFS=';' read -r -a tos <<<"${target_folders[$used]}"
    for from in "${froms[@]}"; do
      for to in "${tos[@]}"; do
        checked=$((checked + 1))
        if ! folder_allowed "$from" "$to"; then
          echo "FAIL: $target ($from) links $used ($to)"
          status=1
        fi
      done
    done
  done
done <"$links_file"
if [[ $checked -eq 0 ]]; then
  echo "FAIL: no link between the project's targets found in $links_file"
  exit 1
fi
[[ $status -eq 0 ]] && echo "ok: ${checked} links of the build follow the folders' order"
exit $status
