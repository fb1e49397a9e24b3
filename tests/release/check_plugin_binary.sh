#!/usr/bin/env bash
# Checks a built plug-in: a 64-bit Windows DLL that exports no symbol and
# imports only the script host's eight functions, KERNEL32 and the C runtime.
# It carries a version resource naming its file and version.
# Usage: check_plugin_binary.sh <objdump> <file.asi> <file version text>
set -euo pipefail
export LC_ALL=C
objdump=$1
plugin=$2
version=$3
headers=$("$objdump" -p "$plugin")
status=0
fail() { echo "FAIL: $*"; status=1; }

grep -q 'file format pei-x86-64' <<<"$headers" || fail "not an x86-64 PE image"
grep -qP '^\s+DLL$' <<<"$headers" || fail "the image is not marked as a DLL"

# GNU ld keeps an empty export directory; what matters is that it names nothing.
names=$(grep -oP '\[Name Pointer/Ordinal\] Table\s+\K[0-9a-f]+' <<<"$headers" || echo none)
[[ $names =~ ^0+$ ]] || fail "exported names: $names"

dlls=$(grep -oP 'DLL Name: \K\S+' <<<"$headers" | sort | tr '\n' ' ')
[[ $dlls == "KERNEL32.dll ScriptHookRDR2.dll msvcrt.dll " ]] || fail "imported DLLs: $dlls"

host_imports=$(sed -n '/DLL Name: ScriptHookRDR2.dll/,/^$/p' <<<"$headers" |
  grep -oP '^\s+[0-9a-f]+\s+[0-9]+\s+\K\S+' | sort | tr '\n' ' ')
expected=$(printf '%s\n' \
  '?keyboardHandlerRegister@@YAXP6AXKGEHHHH@Z@Z' \
  '?keyboardHandlerUnregister@@YAXP6AXKGEHHHH@Z@Z' \
  '?nativeCall@@YAPEA_KXZ' \
  '?nativeInit@@YAX_K@Z' \
  '?nativePush64@@YAX_K@Z' \
  '?scriptRegister@@YAXPEAUHINSTANCE__@@P6AXXZ@Z' \
  '?scriptUnregister@@YAXPEAUHINSTANCE__@@@Z' \
  '?scriptWait@@YAXK@Z' | sort | tr '\n' ' ')
[[ $host_imports == "$expected" ]] || fail "host imports: $host_imports"

# Resource strings are UTF-16: match them with a zero byte after each character.
utf16() { printf '%s' "$1" | od -An -v -tx1 | tr -s ' \n' '\n\n' | sed -n 's/^\(..\)$/\\x\1\\x00/p' | tr -d '\n'; }
for text in "OriginalFilename" "$(basename "$plugin")" "$version"; do
  grep -qaP "$(utf16 "$text")" "$plugin" || fail "no version resource text '$text'"
done

[[ $status == 0 ]] && echo "ok: $plugin"
exit $status
