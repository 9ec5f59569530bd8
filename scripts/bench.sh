#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench/) and runs every one of them.
# Benchmarks are never part of the test suite; run this on demand, on a quiet
# machine if the figures matter.
# Usage: scripts/bench.sh [Google Benchmark arguments, e.g. --benchmark_filter=Framing]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HOME_BENCH_DIR:-$root/build-bench}"

bash "$root/scripts/install-deps.sh"

# Configure every time: it is quick and picks up benchmark folders added since.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DHOME_BUILD_TESTS=OFF -DHOME_BUILD_BENCH=ON -DHOME_BUILD_FUZZ=OFF > /dev/null
cmake --build "$build" --parallel "$(nproc)" --target benchmarks

shopt -s nullglob
benches=("$build"/bin/bench_*)
if [ "${#benches[@]}" -eq 0 ]; then
  echo "no benchmarks built" >&2
  exit 1
fi
status=0
for bin in "${benches[@]}"; do
  [ -x "$bin" ] || continue
  echo "=== $(basename "$bin")"
  "$bin" "$@" || status=1
done
exit "$status"
