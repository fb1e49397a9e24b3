# Shared by build.sh and test.sh: Wine for the Windows build, with a prefix
# of its own inside the build folder, so that runs are hermetic.
WINE_LOADER=/usr/lib/wine/wine64  # Debian's wine64 keeps it off PATH
WINE_BUILD_DIR=build/windows
export WINEPREFIX="$PWD/$WINE_BUILD_DIR/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# Stops the prefix's Wine server, so that no process outlives the script.
stop_wine() { /usr/lib/wine/wineserver -k 2>/dev/null || true; }
