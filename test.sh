#!/usr/bin/env bash
# Builds everything and runs every test through ctest: the Linux suite,
# plainly and under AddressSanitizer with UndefinedBehaviorSanitizer (plus a
# ThreadSanitizer test), the fuzz targets for a bounded time each, then the
# Windows build's checks and its end-to-end tests under Wine.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh
source tools/wine.sh
trap stop_wine EXIT
jobs=$(nproc)

for preset in linux linux-asan fuzz windows; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
