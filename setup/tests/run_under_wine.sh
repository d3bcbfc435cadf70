#!/bin/sh
# Runs a Windows test program under Wine in a prefix of its own, without a
# display, and ends that prefix's wineserver afterwards.
#   run_under_wine.sh PREFIX PROGRAM [ARGUMENTS...]
# Exit status: the program's, or 77 (skipped) when Wine is not installed.
command -v wine >/dev/null 2>&1 || { echo "SKIP: wine is not installed"; exit 77; }
[ -f "$2" ] || { echo "SKIP: $2 was not built"; exit 77; }
prefix=$1
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$prefix"
status=0
timeout 240 wine "$@" || status=$?
wineserver -k >/dev/null 2>&1 || true
exit $status
