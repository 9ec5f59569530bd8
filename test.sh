#!/usr/bin/env bash
# Runs every test on a fresh Debian 12 machine: installs what is missing,
# builds, then runs the whole suite (widget tests on Qt's offscreen platform),
# and then the whole suite a second time built with AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-sanitize/ (scripts/test-sanitized.sh).
# HOME_SKIP_SANITIZED=1 leaves out the second run, for a quick check.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${HOME_BUILD_DIR:-$root/build}"

bash "$root/scripts/build.sh"

export QT_QPA_PLATFORM=offscreen
# No sound card on test machines: keep GStreamer quiet and non-blocking.
export QT_LOGGING_RULES="${QT_LOGGING_RULES:-qt.multimedia*=false}"
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" "$@")

if [ "${HOME_SKIP_SANITIZED:-0}" != 1 ]; then
  bash "$root/scripts/test-sanitized.sh" "$@"
fi
