#!/bin/sh
# Builds the return-file fuzz target with clang's libFuzzer and runs it.
#
# Usage: fuzz/run.sh [DURATION_SECONDS]   (default 60)
#
# The committed seeds in fuzz/corpus are copied into a work corpus, so new
# inputs stay out of the source tree. FUZZ_BUILD names the build directory
# (default /tmp/qfil-fuzz). Exits non-zero when the fuzzer finds a fault;
# the crashing input is left in the build directory.
set -eu
duration=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${FUZZ_BUILD:-/tmp/qfil-fuzz}
cxx=${CLANGXX:-clang++}
if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "fuzz/run.sh: $cxx not found; install clang (and libclang-rt-14-dev)" >&2
  exit 2
fi
mkdir -p "$build/work"
cp -n "$here"/corpus/* "$build/work/" 2>/dev/null || true
"$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root/src" "$here/return_file_fuzz.cpp" \
  "$root"/src/storage/*.cpp "$root"/src/ui/*.cpp "$root"/src/platform/*.cpp \
  $(pkg-config --cflags --libs ncursesw) -o "$build/return_file_fuzz"
cd "$build"
rm -rf qfil_fuzz_*
exec ./return_file_fuzz -max_total_time="$duration" -max_len=16384 -timeout=10 \
  -artifact_prefix="$build/" work
