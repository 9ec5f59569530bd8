#!/usr/bin/env bash
# Builds every libFuzzer target (fuzz_*) with clang in build-fuzz/ and runs each
# for the given number of seconds, keeping its corpus in fuzz-corpus/<target>/.
# Seeds: fuzz/<name>/seeds/ and fuzz/<name>/corpus/ are read for target
# fuzz_<name> when they exist.
# Crashes are written to fuzz-corpus/<target>/crashes/.
# Usage: scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HOME_FUZZ_DIR:-$root/build-fuzz}"
corpus_root="$root/fuzz-corpus"
seconds="${1:-60}"

bash "$root/scripts/install-deps.sh"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
  -DHOME_BUILD_FUZZ=ON -DHOME_BUILD_TESTS=OFF -DHOME_BUILD_BENCH=OFF > /dev/null

# Only the fuzz targets (and what they link): the rest of the project need not
# build with these flags.
mapfile -t targets < <(cmake --build "$build" --target help | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\):.*/\1/p' | grep -v '_autogen' | sort -u)
if [ "${#targets[@]}" -eq 0 ]; then
  echo "no fuzz targets" >&2
  exit 1
fi
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"

# An undefined-behaviour report stops the run like a crash, so that its input
# is kept.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"

status=0
for target in "${targets[@]}"; do
  bin="$build/bin/$target"
  [ -x "$bin" ] || { echo "missing $bin" >&2; status=1; continue; }
  corpus="$corpus_root/$target"
  mkdir -p "$corpus" "$corpus/crashes"
  dirs=("$corpus")
  seeds="$root/fuzz/${target#fuzz_}/seeds"
  [ -d "$seeds" ] && dirs+=("$seeds")
  seeds="$root/fuzz/${target#fuzz_}/corpus"
  [ -d "$seeds" ] && dirs+=("$seeds")
  echo "=== $target for ${seconds}s"
  "$bin" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$corpus/crashes/" "${dirs[@]}" || status=1
done
exit "$status"
