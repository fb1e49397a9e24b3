#!/usr/bin/env bash
# A Steam Deck or Linux player's game folder under Wine (Proton is Wine),
# laid out as packaging/game-folder.txt lists it, with stand-ins for the
# game, ScriptHookRDR2 and its ASI loader. Runs the game twice: without a
# dinput8 override (whatever Wine does is recorded) and with the value the
# Steam launch option sets (the plug-in must load, register its script and
# show its message on F2). Prints which dinput8 ran each time.
# Usage: check_steam_deck.sh <wine64> <build dir> <deliverable> <game-folder.txt>
#                            <steam-launch-option.txt> <sample configuration>
set -euo pipefail
wine=$1 build=$(realpath "$2") deliverable=$3 list=$4 option_file=$5 config=$6
runner=$(realpath "$(dirname "$0")/run_under_wine.sh")

option=$(grep -v '^#' "$option_file")
override=$(sed -n 's/^WINEDLLOVERRIDES="\([^"]*\)" %command%$/\1/p' <<<"$option")
if [[ -z $override ]]; then
  echo "FAIL: $option_file holds no launch option of the form WINEDLLOVERRIDES=\"...\" %command%"
  exit 1
fi

game=$(mktemp -d "$build/steam-deck-XXXXXX")
trap 'rm -rf "$game"' EXIT
laid=0
while read -r name _; do
  [[ -z $name || $name == \#* ]] && continue
  case $name in
    RDR2.exe) source=$build/game_standin/RDR2.exe ;;
    ScriptHookRDR2.dll) source=$build/ScriptHookRDR2.dll ;;
    dinput8.dll) source=$build/asi_loader/dinput8.dll ;;
    '<variant>.asi') name=$deliverable.asi source=$build/$deliverable.asi ;;
    Randomizer_Config.ini) source=$config ;;
    *)
      echo "FAIL: no stand-in for $name"
      exit 1
      ;;
  esac
  cp "$source" "$game/$name"
  laid=$((laid + 1))
done <"$list"
if [[ $laid -eq 0 ]]; then
  echo "FAIL: $list lists no file"
  exit 1
fi
echo "game folder: $(cd "$game" && ls | tr '\n' ' ')"

cd "$game"
status=0
echo "== without a dinput8 override"
without=$(env -u WINEDLLOVERRIDES "$runner" "$wine" RDR2.exe) || status=1
echo "$without"
echo "== with the launch option's WINEDLLOVERRIDES=\"$override\""
with=$(WINEDLLOVERRIDES=$override "$runner" "$wine" RDR2.exe) || status=1
echo "$with"
echo "ScriptHookRDR2.log: $(cat ScriptHookRDR2.log 2>/dev/null)"

expect() {
  if ! grep -qF -- "$2" <<<"$1"; then
    echo "FAIL: $3"
    status=1
  fi
}
expect "$without" "dinput8.dll ran: " "the run without the override says which dinput8 ran"
expect "$with" "dinput8.dll ran: the game folder's ASI loader, 1 .asi loaded" \
  "with the override, the game folder's dinput8 ran"
expect "$with" "scripts registered: 1" "the plug-in registered its script"
expect "$with" "on screen: Randomization mod ENABLED!" "F2 showed the message"
expect "$(cat ScriptHookRDR2.log 2>/dev/null)" "INIT: Registering script '$deliverable.asi'" \
  "ScriptHookRDR2.log names the plug-in"
if [[ $status -eq 0 ]]; then
  echo "ok: without the override, $(sed -n 's/^dinput8.dll ran: //p' <<<"$without");" \
    "with it, the ASI loader loaded $deliverable.asi"
fi
exit $status
