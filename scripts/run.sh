#!/usr/bin/env bash
# Builds qfil95 and starts it in a prepared data directory.
#
#   scripts/run.sh [--data DIR] [program options]
#
# The data directory is ./qfil95-data by default, or DIR. Shipped data files
# are copied in only when absent, so a user's files are never overwritten;
# only the manual, which is the program's own, is brought up to date.
# Everything after the run script's own option goes to the program as it
# stands (/B, /M, /N, /W, /?), never to a command of this script; "--" ends
# the script's options.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
data=$root/qfil95-data
if [ $# -gt 0 ]; then
  case $1 in
    --data)
      data=${2-}
      shift $(($# < 2 ? 1 : 2))
      ;;
    --data=*)
      data=${1#--data=}
      shift
      ;;
  esac
fi
if [ $# -gt 0 ] && [ "$1" = "--" ]; then shift; fi
if [ -z "$data" ]; then
  echo "usage: scripts/run.sh [--data DIR] [program options]" >&2
  exit 2
fi
bash "$root/scripts/deps.sh" program
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQFIL_TESTS=OFF -DQFIL_BENCH=OFF >/dev/null
ninja -C "$root/build"
mkdir -p -- "$data"
if [ -d "$root/build/data" ]; then
  for f in "$root"/build/data/*; do
    name=$(basename "$f")
    case $name in
      # The manual is the program's own: a newer build brings its own.
      QFIL95.MAN) cmp -s -- "$f" "$data/$name" || cp -- "$f" "$data/" ;;
      *) [ -e "$data/$name" ] || cp -- "$f" "$data/" ;;
    esac
  done
fi
cd -- "$data"
exec "$root/build/qfil95" "$@"
