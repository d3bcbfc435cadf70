#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-test
bash "$root/scripts/deps.sh" build
bash "$root/scripts/deps.sh" setup
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQFIL_SANITIZE=ON -DQFIL_WERROR=ON >/dev/null
ninja -C "$build"
# A short fuzzing run of every target (return files, options, preparer,
# manual, import), 10 s each, from the committed seed corpora.
if ! FUZZ_BUILD="$build/fuzz" QFIL_GEN="$build/gen" sh "$root/fuzz/run.sh" 10 > "$build/fuzz.log" 2>&1; then
  tail -40 "$build/fuzz.log"
  echo "fuzzing found a fault (see $build/fuzz.log)" >&2
  exit 1
fi
echo "fuzzing: $(grep -c . "$build/fuzz.log") lines of log, no fault found"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600
