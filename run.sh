#!/usr/bin/env bash
# Builds the client (installing what is missing) and starts it from its program folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${HOME_BUILD_DIR:-$root/build}"

bash "$root/scripts/build.sh"
exec "$build/app/zemra" "$@"
