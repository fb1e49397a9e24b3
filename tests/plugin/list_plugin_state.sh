#!/usr/bin/env bash
# Lists the writable module-level objects of a static library, one name a
# line, as the linker sees them: the symbols in .bss and .data, without the
# ones the toolchain adds (section names, "__" names such as the sanitizer's,
# DW.ref).
# Usage: list_plugin_state.sh <library.a> <output>
set -euo pipefail
objdump -t "$1" | grep -E $'[ \t]\\.(bss|data)[ \t]' | awk '{print $NF}' | c++filt |
  sed 's/\[abi:cxx11\]//' | grep -v -E '^(\.|__|DW\.ref\.)' | sort -u >"$2"
