#!/usr/bin/env bash
# Installs what building SETUP and testing it under Wine need, when missing:
# the mingw-w64 cross compiler, Wine, a virtual X server, xdotool, mscompress
# and ImageMagick (screenshots).
set -euo pipefail
packages=(g++-mingw-w64-x86-64 wine wine64 xvfb xdotool mscompress imagemagick python3)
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
