#!/usr/bin/env bash
# Builds every test once with AddressSanitizer and UndefinedBehaviorSanitizer
# (float-to-integer overflow included) into its own build folder and runs
# them all. A report fails the test that caused it.
#
# usage: scripts/sanitize.sh [ctest arguments...]
#   BUILD_DIR  build folder (default: build-sanitize beside build/)
#   JOBS       parallel compile and test jobs (default: number of cores)
# Example: JOBS=4 scripts/sanitize.sh -R mainwindow
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-sanitize}"
jobs="${JOBS:-$(nproc)}"

flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer -g"
bash "$root/scripts/setup.sh"

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
      -DCMAKE_CXX_FLAGS="$flags" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
# The build runs tools of its own (the icon renderer), built the same way;
# what they leave at exit is no finding.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build" -j"$jobs"

# Leaks inside Qt and the system's libraries (screens, fonts, GLib,
# GStreamer...) are theirs; leaks of the program's own allocations are still
# reported.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/scripts/sanitize-leaks.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

cd "$build"
ctest --output-on-failure -j"$jobs" "$@"
