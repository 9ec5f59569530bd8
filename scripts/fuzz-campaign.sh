#!/usr/bin/env bash
# A fuzzing campaign: builds every libFuzzer target (fuzz_*, see
# fuzz-common.sh), runs them side by side, one job slot per core, each for
# the same time or number of executions, and prints a table per target:
# executions, executions per second, coverage (libFuzzer's cov and ft),
# corpus size and findings.
#
# Each target's corpus grows in fuzz-corpus/<target>/, seeded from
# fuzz/<name>/seeds/ and fuzz/<name>/corpus/ (read, never written);
# findings (crash-*, leak-*, timeout-*, oom-*) go to
# fuzz-corpus/<target>/crashes/, the run's output to
# fuzz-corpus/<target>/last-run.log. fuzz/<name>/libfuzzer.options adds
# options of the target's own.
#
# --merge-seeds then minimises each grown corpus into fuzz/<name>/corpus/:
# only inputs that add coverage beyond the target's seeds and hand-written
# inputs, the smaller first (libFuzzer's -merge=1), none over --max-input
# bytes, at most --cap bytes in all; the hand-written ones (any name that is
# not libFuzzer's SHA-1 name) stay as they are.
#
# Usage: scripts/fuzz-campaign.sh [options] [target...]
#   --seconds N      run each target N seconds (default 60)
#   --runs N         run each target N executions instead
#   --jobs N         parallel jobs (default: nproc); one process a target, so
#                    slots beyond the number of targets stay free
#   --nice N         run the fuzzers under nice -n N
#   --timeout N      an input running longer than N seconds is a finding (default 25)
#   --no-build       use the fuzzers as built
#   --merge-seeds    after the run (or alone with --no-run), minimise into fuzz/<name>/corpus/
#   --no-run         run nothing (with --merge-seeds: only merge; alone: the table)
#   --cap BYTES      total size of a merged corpus (default 2097152)
#   --max-input BYTES  largest input kept by the merge (default 65536)
# Targets are named fuzz_<name> or <name>; none named: every fuzz_* target.
# HOME_FUZZ_DIR chooses the build folder (default build-fuzz/).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/fuzz-common.sh"

seconds=60
runs=""
jobs="$(nproc)"
nice_level=""
timeout_seconds=25
build=1
run=1
merge=0
cap=$((2 * 1024 * 1024))
max_input=65536
wanted=()

usage() {
  sed -n '2,/^set -euo/p' "${BASH_SOURCE[0]}" | sed -e '$d' -e 's/^# \{0,1\}//'
  exit "${1:-0}"
}

while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; runs=""; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --nice) nice_level="$2"; shift 2 ;;
    --timeout) timeout_seconds="$2"; shift 2 ;;
    --no-build) build=0; shift ;;
    --merge-seeds) merge=1; shift ;;
    --no-run) run=0; shift ;;
    --cap) cap="$2"; shift 2 ;;
    --max-input) max_input="$2"; shift 2 ;;
    -h|--help) usage 0 ;;
    -*) echo "unknown option $1" >&2; usage 2 ;;
    *) wanted+=("fuzz_${1#fuzz_}"); shift ;;
  esac
done
for number in "$seconds" "$jobs" "$timeout_seconds" "$cap" "$max_input" ${runs:+"$runs"}; do
  [[ "$number" =~ ^[0-9]+$ ]] || { echo "not a number: $number" >&2; exit 2; }
done
[ "$jobs" -ge 1 ] || jobs=1

if [ "$build" -eq 1 ]; then
  fuzz_build_targets
else
  fuzz_list_targets
fi
if [ "${#wanted[@]}" -gt 0 ]; then
  for target in "${wanted[@]}"; do
    printf '%s\n' "${fuzz_targets[@]}" | grep -qx "$target" || { echo "no such fuzz target: $target" >&2; exit 2; }
  done
  fuzz_targets=("${wanted[@]}")
fi

runner=()
[ -n "$nice_level" ] && runner=(nice -n "$nice_level")

# ---- the run -------------------------------------------------------------------

run_target() {
  local target="$1" bin="$fuzz_build/bin/$1" corpus="$fuzz_corpus_root/$1"
  local seeds options limit
  mkdir -p "$corpus/crashes"
  mapfile -t seeds < <(fuzz_seed_dirs "$target")
  mapfile -t options < <(fuzz_target_options "$target")
  if [ -n "$runs" ]; then limit=(-runs="$runs"); else limit=(-max_total_time="$seconds"); fi
  # The corpus folder comes first: libFuzzer writes what it finds there.
  "${runner[@]}" "$bin" "${limit[@]}" -print_final_stats=1 -timeout="$timeout_seconds" \
    -artifact_prefix="$corpus/crashes/" "${options[@]}" "$corpus" "${seeds[@]}" \
    > "$corpus/last-run.log" 2>&1
}

if [ "$run" -eq 1 ]; then
  what="${runs:+$runs runs}"
  echo "=== ${#fuzz_targets[@]} targets, ${what:-${seconds}s} each, $jobs at a time"
  declare -A pid_of=()
  failed=()
  running=0
  for target in "${fuzz_targets[@]}"; do
    [ -x "$fuzz_build/bin/$target" ] || { echo "missing $fuzz_build/bin/$target" >&2; failed+=("$target"); continue; }
    while [ "$running" -ge "$jobs" ]; do
      wait -n || true
      running=$((running - 1))
    done
    run_target "$target" &
    pid_of[$target]=$!
    running=$((running + 1))
    echo "started $target"
  done
  for target in "${!pid_of[@]}"; do
    # A fuzzer that stops on a finding exits non-zero; the table tells.
    wait "${pid_of[$target]}" 2>/dev/null || true
  done
fi

# ---- the merge -----------------------------------------------------------------

# Inputs named by libFuzzer (the SHA-1 of their bytes) are the machine's;
# any other name in fuzz/<name>/corpus/ was written by hand and stays.
is_machine_named() {
  [[ "$1" =~ ^[0-9a-f]{40}$ ]]
}

merge_target() {
  local target="$1" bin="$fuzz_build/bin/$1" grown="$fuzz_corpus_root/$1"
  local source_dir work candidates out kept total budget file size name
  source_dir="$(fuzz_source_dir "$target")"
  work="$(mktemp -d)"
  candidates="$work/candidates"; out="$work/out"; kept="$work/kept"
  mkdir -p "$candidates" "$out" "$kept"
  # The seeds and the hand-written inputs are merged into first, so that
  # what they cover is not kept again; the machine's inputs so far and the
  # grown corpus are the candidates, none over the size limit.
  [ -d "$source_dir/seeds" ] && find "$source_dir/seeds" -maxdepth 1 -type f -exec cp -t "$out" {} +
  budget="$cap"
  if [ -d "$source_dir/corpus" ]; then
    while IFS= read -r -d '' file; do
      name="${file##*/}"
      if is_machine_named "$name"; then
        [ "$(stat -c %s "$file")" -le "$max_input" ] && cp "$file" "$candidates/"
      else
        cp "$file" "$out/"
        budget=$((budget - $(stat -c %s "$file")))
      fi
    done < <(find "$source_dir/corpus" -maxdepth 1 -type f -print0)
  fi
  find "$out" -maxdepth 1 -type f -printf '%f\n' > "$work/given"
  [ -d "$grown" ] && find "$grown" -maxdepth 1 -type f -size -"$((max_input + 1))"c ! -name 'last-run.log' \
    -exec cp -t "$candidates" {} +
  mapfile -t options < <(fuzz_target_options "$target")
  if ! "$bin" -merge=1 -max_len="$max_input" -timeout="$timeout_seconds" "${options[@]}" "$out" "$candidates" \
      > "$work/merge.log" 2>&1; then
    echo "$target: merge failed, see $work/merge.log" >&2
    return 1
  fi
  while IFS= read -r name; do rm -f "$out/$name"; done < "$work/given"
  # The smaller first, up to the cap.
  total=0
  while read -r size file; do
    [ $((total + size)) -le "$budget" ] || continue
    cp "$file" "$kept/"
    total=$((total + size))
  done < <(find "$out" -maxdepth 1 -type f -printf '%s %p\n' | sort -n)
  mkdir -p "$source_dir/corpus"
  find "$source_dir/corpus" -maxdepth 1 -type f -regextype posix-extended -regex '.*/[0-9a-f]{40}' -delete
  find "$kept" -maxdepth 1 -type f -exec cp -t "$source_dir/corpus" {} +
  echo "$target: $(find "$kept" -type f | wc -l) inputs ($total bytes) beside the hand-written ones in ${source_dir#"$fuzz_root"/}/corpus"
  rm -rf "$work"
}

if [ "$merge" -eq 1 ]; then
  echo "=== merging into fuzz/<name>/corpus (cap $cap bytes, inputs up to $max_input bytes)"
  for target in "${fuzz_targets[@]}"; do
    merge_target "$target" || true
  done
fi

# ---- the table -----------------------------------------------------------------

status=0
printf '\n%-22s %12s %9s %8s %8s %8s %10s %s\n' target executions exec/s cov ft files bytes findings
for target in "${fuzz_targets[@]}"; do
  corpus="$fuzz_corpus_root/$target"
  log="$corpus/last-run.log"
  execs="-" rate="-" cov="-" ft="-"
  if [ -f "$log" ]; then
    execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
    rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)"
    # The last status line that counts coverage (DONE, or the last before a finding).
    line="$(grep -E '^#[0-9]+[[:space:]]+[A-Z]+[[:space:]]+cov: ' "$log" | tail -1 || true)"
    cov="$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<< "$line")"
    ft="$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<< "$line")"
  fi
  files=0 bytes=0
  if [ -d "$corpus" ]; then
    files="$(find "$corpus" -maxdepth 1 -type f ! -name 'last-run.log' | wc -l)"
    bytes="$(find "$corpus" -maxdepth 1 -type f ! -name 'last-run.log' -printf '%s\n' | awk '{s += $1} END {print s + 0}')"
  fi
  findings=""
  for kind in crash leak timeout oom slow-unit; do
    count="$(find "$corpus/crashes" -maxdepth 1 -type f -name "$kind-*" 2>/dev/null | wc -l)"
    [ "$count" -gt 0 ] && findings+="$kind:$count "
  done
  [ -n "$findings" ] && status=1
  printf '%-22s %12s %9s %8s %8s %8s %10s %s\n' "$target" "${execs:--}" "${rate:--}" "${cov:--}" "${ft:--}" \
    "$files" "$bytes" "${findings:-none}"
done
for target in "${failed[@]+"${failed[@]}"}"; do
  echo "$target: not built" >&2
  status=1
done
[ "$status" -eq 0 ] || echo "findings in fuzz-corpus/<target>/crashes/ (reproduce: build-fuzz/bin/<target> <file>)"
exit "$status"
