#!/usr/bin/env bash
# Builds qfil95 and starts it in a prepared data directory (./qfil95-data by
# default, or the directory given). Shipped data files are copied in only
# when absent, so a user's files are never overwritten.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
data=${1:-$root/qfil95-data}
bash "$root/scripts/deps.sh" build
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQFIL_TESTS=OFF -DQFIL_BENCH=OFF >/dev/null
ninja -C "$root/build"
mkdir -p "$data"
if [ -d "$root/build/data" ]; then
  for f in "$root"/build/data/*; do
    [ -e "$data/$(basename "$f")" ] || cp "$f" "$data/"
  done
fi
cd "$data"
exec "$root/build/qfil95" "${@:2}"
