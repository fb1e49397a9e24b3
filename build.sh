#!/usr/bin/env bash
# Builds the plug-in into dist/ and shows it at work in the game simulator.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh
jobs=$(nproc)

cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$jobs"

mkdir -p dist
cp build/windows/randomizer_full.asi build/windows/randomizer_noexplosive.asi build/windows/randomizer_bows.asi dist/
echo
echo "Built dist/randomizer_full.asi, dist/randomizer_noexplosive.asi, dist/randomizer_bows.asi"
echo
echo "The plug-in at work in the simulated game:"
build/linux/randomizer_demo
