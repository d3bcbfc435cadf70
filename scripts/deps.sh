#!/usr/bin/env bash
# Installs the Debian packages a task needs, when missing.
#   deps.sh build   the compiler, libraries and tools of qfil95, qf95 and the tests
#   deps.sh setup   the mingw-w64 cross compiler, Wine, a virtual X server,
#                   xdotool, mscompress and ImageMagick for SETUP and its tests; the
#                   GoogleTest sources and tmux for the Windows programs' tests
set -euo pipefail
case "${1:-build}" in
  build) packages=(cmake ninja-build g++ pkg-config libncurses-dev libgtest-dev libgmock-dev
                   libbenchmark-dev nlohmann-json3-dev libfreetype-dev fonts-dejavu-core tmux
                   clang libclang-rt-14-dev python3 cups cups-client libcairo2-dev poppler-utils) ;;
  setup) packages=(g++-mingw-w64-x86-64 wine wine64 xvfb xdotool mscompress imagemagick python3 googletest tmux) ;;
  *) echo "usage: deps.sh build|setup" >&2; exit 2 ;;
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
