#!/usr/bin/env bash
# Installs the Debian packages a task needs, when missing.
#   deps.sh program the compiler, libraries and tools that build and run
#                   qfil95 and qf95 (CUPS's lp prints to a spooler queue)
#   deps.sh build   those, and what the tests, benchmarks and fuzzing need
#   deps.sh setup   the mingw-w64 cross compiler, Wine, a virtual X server,
#                   xdotool, mscompress and ImageMagick for SETUP and its tests; the
#                   GoogleTest sources and tmux for the Windows programs' tests
set -euo pipefail
program=(cmake ninja-build g++ pkg-config libncurses-dev nlohmann-json3-dev libfreetype-dev
         fonts-dejavu-core python3 cups-client libcairo2-dev)
case "${1:-build}" in
  program) packages=("${program[@]}") ;;
  build) packages=("${program[@]}" libgtest-dev libgmock-dev libbenchmark-dev tmux clang
                   libclang-rt-14-dev cups poppler-utils) ;;
  setup) packages=(g++-mingw-w64-x86-64 wine wine64 xvfb xdotool mscompress imagemagick python3 googletest tmux) ;;
  *) echo "usage: deps.sh program|build|setup" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
