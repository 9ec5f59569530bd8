#!/usr/bin/env bash
# Sends one command to the console of the demo home server that ./run.sh
# started, and prints its answer, e.g.
#
#   scripts/demo-console.sh 'alarm 4'      an alarm in zone 5 with snapshots
#   scripts/demo-console.sh 'learn a1b2c9' the detector a client learns sends its code
#   scripts/demo-console.sh help           every command
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HOME_BUILD_DIR:-$root/build}"
port_file="$build/homesim-control-port"
if [ $# -eq 0 ]; then
  echo "usage: $0 '<command>'" >&2
  exit 2
fi
port="$(cat "$port_file" 2>/dev/null || true)"
if [ -z "$port" ]; then
  echo "No demo home server console: start the demo with ./run.sh first." >&2
  exit 1
fi
exec 3<>"/dev/tcp/127.0.0.1/$port" || { echo "The demo home server is not running." >&2; exit 1; }
printf '%s\n' "$*" >&3
IFS= read -r answer <&3 || true
exec 3>&-
printf '%s\n' "$answer"
case "$answer" in ok*) exit 0 ;; *) exit 1 ;; esac
