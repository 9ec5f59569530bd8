#!/usr/bin/env bash
# Builds every libFuzzer target (fuzz_*) with clang in build-fuzz/ and runs each
# for the given number of seconds, keeping its corpus in fuzz-corpus/<target>/.
# Seeds: fuzz/<name>/seeds/ and fuzz/<name>/corpus/ are read for target
# fuzz_<name> when they exist; fuzz/<name>/libfuzzer.options adds options.
# Crashes are written to fuzz-corpus/<target>/crashes/.
# One target after the other; scripts/fuzz-campaign.sh runs them side by side.
# Usage: scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/fuzz-common.sh"
seconds="${1:-60}"

fuzz_build_targets

status=0
for target in "${fuzz_targets[@]}"; do
  bin="$fuzz_build/bin/$target"
  [ -x "$bin" ] || { echo "missing $bin" >&2; status=1; continue; }
  corpus="$fuzz_corpus_root/$target"
  mkdir -p "$corpus" "$corpus/crashes"
  mapfile -t seeds < <(fuzz_seed_dirs "$target")
  mapfile -t options < <(fuzz_target_options "$target")
  echo "=== $target for ${seconds}s"
  "$bin" -max_total_time="$seconds" -print_final_stats=1 "${options[@]}" \
    -artifact_prefix="$corpus/crashes/" "$corpus" "${seeds[@]}" || status=1
done
exit "$status"
