#!/usr/bin/env bash
# Prints the benchmark table, then the instructions one steady-state census
# entry costs, counted by callgrind (a figure machine noise does not move),
# then the shipped randomizer_full.asi measured under Wine in the stand-in
# host, which fails when the DLL does not keep the bounds players read.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)" --target randomizer_bench steady_state_probe >/dev/null

echo "Measured on: $(nproc) cores of $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)," \
  "$(. /etc/os-release && echo "$PRETTY_NAME"), $(g++ --version | head -1)," \
  "$(sed -n 's/^CMAKE_CXX_FLAGS_RELWITHDEBINFO:STRING=//p' build/linux/CMakeCache.txt)"
build/linux/randomizer_bench --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true

echo
bench/count_instructions.sh build/linux/steady_state_probe
echo
echo "The shipped DLL, under Wine:"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" --target randomizer_full shipped_dll_bench >/dev/null
source tools/wine.sh
trap stop_wine EXIT
(cd "$WINE_BUILD_DIR" &&
  ../../tests/release/run_under_wine.sh "$WINE_LOADER" shipped_dll_bench.exe randomizer_full.asi)
