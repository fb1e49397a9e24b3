#!/usr/bin/env bash
# Checks which names a built plug-in holds as NUL-terminated strings.
# Usage: check_plugin_names.sh <file> [--absent NAME...] [--present NAME...]
set -euo pipefail
export LC_ALL=C
file=$1
shift
mode=""
status=0
checked=0
for arg in "$@"; do
  case $arg in
    --absent | --present) mode=$arg ;;
    *)
      # Up to the terminating NUL, so that WEAPON_MELEE_KNIFE does not match
      # inside WEAPON_MELEE_KNIFE_LENNY. (No listed name ends another.)
      if grep -qaP "\\Q$arg\\E\\x00" "$file"; then found=yes; else found=no; fi
      checked=$((checked + 1))
      if [[ $mode == --absent && $found == yes ]]; then echo "FAIL: $file holds $arg"; status=1; fi
      if [[ $mode == --present && $found == no ]]; then echo "FAIL: $file lacks $arg"; status=1; fi
      ;;
  esac
done
if [[ $checked -eq 0 ]]; then
  echo "FAIL: no name given to check"
  exit 1
fi
[[ $status == 0 ]] && echo "ok: $file, $checked names"
exit $status
