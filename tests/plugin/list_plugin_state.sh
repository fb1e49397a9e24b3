#!/usr/bin/env bash
# Lists the writable module-level objects of the plug-in's static libraries,
# one name a line, as the linker sees them: the symbols in .bss and .data,
# without the ones the toolchain adds (section names, "__" names such as the
# sanitizer's, DW.ref).
# Usage: list_plugin_state.sh <output> <library.a>...
set -euo pipefail
output=$1
shift
objdump -t "$@" | grep -E $'[ \t]\\.(bss|data)[ \t]' | awk '{print $NF}' | c++filt |
  sed 's/\[abi:cxx11\]//' | grep -v -E '^(\.|__|DW\.ref\.)' | sort -u >"$output"
