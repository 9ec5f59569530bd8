#!/usr/bin/env bash
# Peak resident memory of a process playing one 720p camsim stream in a
# CPlayWidget. Builds what it needs in the benchmark build directory.
# Usage: bench/camera/peak_memory.sh [seconds]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${HOME_BENCH_DIR:-$root/build-bench}"
seconds="${1:-10}"

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DHOME_BUILD_TESTS=OFF -DHOME_BUILD_BENCH=ON -DHOME_BUILD_FUZZ=OFF > /dev/null
fi
cmake --build "$build" --target camsim camera_play_probe > /dev/null

out="$(mktemp)"
"$build/bin/camsim" --port 0 --size 1280x720 > "$out" &
camsim=$!
trap 'kill "$camsim" 2>/dev/null; rm -f "$out"' EXIT
for _ in $(seq 300); do
  grep -q '^listening ' "$out" && break
  sleep 0.1
done
port="$(awk '/^listening /{print $2; exit}' "$out")"
[ -n "$port" ] || { echo "camsim did not start" >&2; exit 1; }
"$build/bin/camera_play_probe" "$port" "$seconds"
