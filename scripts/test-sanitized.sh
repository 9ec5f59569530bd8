#!/usr/bin/env bash
# Builds the whole program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own, and runs the
# suite there. Any report of either sanitizer ends the process that made it,
# so the test that ran it fails.
# Usage: scripts/test-sanitized.sh [extra ctest arguments]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HOME_SANITIZE_BUILD_DIR:-$root/build-sanitize}"

bash "$root/scripts/install-deps.sh"

if [ ! -f "$build/build.ninja" ]; then
  # -O1 keeps the stack traces readable and the run reasonably fast; the
  # benchmarks measure speed and have nothing to find here.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DHOME_SANITIZE=ON -DHOME_BUILD_BENCH=OFF
fi
cmake --build "$build" --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export QT_LOGGING_RULES="${QT_LOGGING_RULES:-qt.multimedia*=false}"
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Leaks inside the system's libraries (font configuration, GLib type
# registrations, GStreamer plugins) are theirs and live as long as the process.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"
cd "$build"
# The package test packs the ordinary build; a sanitized program is never shipped.
ctest --output-on-failure --parallel "$(nproc)" -E '^debian_package$' "$@"
