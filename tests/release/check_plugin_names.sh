#!/usr/bin/env bash
# Checks that a built plug-in holds its own profile's names and none that only
# other deliverables' profiles have, as NUL-terminated strings. The names come
# from each deliverable's end-to-end program, which links its profile and the
# catalogue every deliverable shares, run under Wine with --facts.
# Usage: check_plugin_names.sh <wine64> <plugin.asi> <its facts program>
#                              [<another deliverable's facts program>...]
set -euo pipefail
export LC_ALL=C
runner="$(dirname "$0")/run_under_wine.sh $1"
file=$2
own=$3
shift 3

facts() { $runner "$1" --facts | tr -d '\r' | awk -v kind="$2" '$1 == kind { print $2 }' | sort -u; }
present=$(facts "$own" profile)
shared=$(facts "$own" shared)
others=$(for program in "$@"; do facts "$program" profile; done | sort -u)
absent=$(comm -23 <(echo "$others") <(printf '%s\n' "$present" "$shared" | sort -u))
if [[ -z $present ]]; then
  echo "FAIL: $own names no profile name"
  exit 1
fi

status=0
checked=0
check() {
  local mode=$1 name found
  shift
  for name in "$@"; do
    # Up to the terminating NUL, so that WEAPON_MELEE_KNIFE does not match
    # inside WEAPON_MELEE_KNIFE_LENNY.
    if grep -qaP "\\Q$name\\E\\x00" "$file"; then found=yes; else found=no; fi
    checked=$((checked + 1))
    if [[ $mode == absent && $found == yes ]]; then echo "FAIL: $file holds $name"; status=1; fi
    if [[ $mode == present && $found == no ]]; then echo "FAIL: $file lacks $name"; status=1; fi
  done
}
# shellcheck disable=SC2086
check present $present
# shellcheck disable=SC2086
check absent $absent
[[ $status == 0 ]] && echo "ok: $file, $checked names"
exit $status
