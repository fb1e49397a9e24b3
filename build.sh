#!/usr/bin/env bash
# Builds the three plug-ins and the release archive into dist/, then shows
# the real randomizer_full.asi at work in the stand-in script host under Wine.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh
source tools/wine.sh
trap stop_wine EXIT

cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)"

rm -rf dist
mkdir -p dist
cp build/windows/randomizer_full.asi build/windows/randomizer_noexplosive.asi \
  build/windows/randomizer_bows.asi build/windows/weapon-randomizer-*.zip dist/
echo
echo "Built into dist/:"
ls -1 dist
echo
echo "randomizer_full.asi at work in the simulated game (under Wine):"
echo
(cd "$WINE_BUILD_DIR" && ../../tests/run_under_wine.sh "$WINE_LOADER" standin_runner.exe demo randomizer_full.asi)
