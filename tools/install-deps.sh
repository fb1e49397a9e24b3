#!/usr/bin/env bash
# Makes sure the Debian packages the build and the tests need are installed.
# As root it installs what is missing with apt-get; otherwise it names the
# missing packages and fails.
set -euo pipefail

packages=(
  cmake make g++ git          # the Linux build: simulator, tests, demo
  clang-format                # the format check
  libgtest-dev libgmock-dev   # unit tests
  libbenchmark-dev valgrind   # benchmarks and instruction counts
  clang libclang-rt-14-dev    # fuzz targets (libFuzzer)
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64  # the Windows plug-in
  wine64                      # the plug-in's end-to-end tests and the demo
  python3                     # the release zip and its install test
)

missing=()
for package in "${packages[@]}"; do
  if [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) != "install ok installed" ]]; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
  echo "Missing build tools: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
