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

# The release: the zip, and the checksum list that names it.
rm -rf dist
mkdir -p dist
archive=$(cut -d' ' -f3 build/windows/SHA256SUMS.txt)
cp "build/windows/$archive" build/windows/SHA256SUMS.txt dist/
echo
echo "Built into dist/:"
(cd dist && sha256sum -c SHA256SUMS.txt)
python3 -m zipfile -l "dist/$archive"
echo
echo "randomizer_full.asi at work in the simulated game (under Wine):"
echo
(cd "$WINE_BUILD_DIR" && ../../tests/release/run_under_wine.sh "$WINE_LOADER" standin_runner.exe demo randomizer_full.asi)
