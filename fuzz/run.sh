#!/bin/sh
# Builds the fuzz targets with clang's libFuzzer and runs each in turn.
#
# Usage: fuzz/run.sh [SECONDS_PER_TARGET] [TARGET...]   (default 60, all)
#
# Targets: return_file (return files read, saved and read again), options
# (TOPTN.DAT), preparer (TPREP.DAT), manual (QFIL95.MAN) and import (the
# JSON of `qf95 import`). The import target is built from the whole program
# and needs the generated sources of a CMake build: QFIL_GEN names that
# build's gen directory; without it the import target is left out. The
# committed seeds in fuzz/corpus/TARGET are copied into a work corpus, so
# new inputs stay out of the source tree. FUZZ_BUILD names the build
# directory (default /tmp/qfil-fuzz). Exits non-zero when a fuzzer finds a
# fault; the crashing input is left in the build directory.
set -eu
duration=${1:-60}
[ $# -gt 0 ] && shift
targets=${*:-return_file options preparer manual import}
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${FUZZ_BUILD:-/tmp/qfil-fuzz}
cxx=${CLANGXX:-clang++}
if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "fuzz/run.sh: $cxx not found; install clang (and libclang-rt-14-dev)" >&2
  exit 2
fi
flags="-std=c++20 -g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
mkdir -p "$build/obj"
build=$(cd "$build" && pwd)

# Compiles sources into objects once (again when a source is newer), in
# parallel; prints the object names.
objects() {
  for src in "$@"; do
    obj="$build/obj/$(echo "$src" | sed "s|^$root/||; s|/|_|g").o"
    echo "$obj"
    if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ]; then echo "$src $obj" >> "$build/todo"; fi
  done
}
compile() {
  [ -f "$build/todo" ] || return 0
  # shellcheck disable=SC2086
  xargs -P "$(nproc)" -n 2 sh -c "$cxx $flags -I$root/src -I$root -I${QFIL_GEN:-.} $pkgflags -c \$0 -o \$1" < "$build/todo"
  rm -f "$build/todo"
}

# The libraries the program's code draws on, where installed.
pkgflags=$(pkg-config --cflags ncursesw cairo freetype2 2>/dev/null || pkg-config --cflags ncursesw)
pkglibs=$(pkg-config --libs ncursesw cairo freetype2 2>/dev/null || pkg-config --libs ncursesw)
rm -f "$build/todo"
lower=$(objects "$root"/src/platform/*.cpp "$root"/src/ui/*.cpp "$root"/src/storage/*.cpp)
manual=$(objects "$root/src/utility/manual_reader.cpp")
whole=""
case " $targets " in *" import "*)
  if [ -n "${QFIL_GEN:-}" ] && [ -d "$QFIL_GEN" ]; then
    whole=$(objects $(find "$root/src" "$root/cli" -name '*.cpp' ! -name main.cpp ! -name qf95_main.cpp | sort) \
      "$QFIL_GEN"/*.cpp)
  else
    echo "fuzz/run.sh: QFIL_GEN not set: the import target is left out"
    targets=$(echo "$targets" | sed 's/import//')
  fi
esac
compile

# The whole program as an archive: a target takes only what it reaches.
if [ -n "$whole" ]; then
  rm -f "$build/whole.a"
  # shellcheck disable=SC2086
  ar rcs "$build/whole.a" $whole
fi

for target in $targets; do
  case $target in
    import) objs="$build/whole.a" ;;
    manual) objs="$lower $manual" ;;
    *) objs=$lower ;;
  esac
  # shellcheck disable=SC2086
  "$cxx" $flags -fsanitize=fuzzer -I"$root/src" -I"$root" -I"${QFIL_GEN:-.}" \
    "$here/${target}_fuzz.cpp" $objs $pkglibs -o "$build/${target}_fuzz"
  mkdir -p "$build/work/$target"
  cp -n "$here/corpus/$target"/* "$build/work/$target/" 2>/dev/null || true
  (cd "$build" && rm -rf qfil_fuzz_* &&
    ./"${target}_fuzz" -max_total_time="$duration" -max_len=16384 -timeout=10 -close_fd_mask=3 \
      -artifact_prefix="$build/${target}-" "$build/work/$target")
  echo "fuzz/run.sh: $target: no fault in ${duration} s"
done
