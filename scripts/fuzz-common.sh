# Shared by scripts/fuzz.sh and scripts/fuzz-campaign.sh (sourced, not run):
# the clang + ASan/UBSan build of every libFuzzer target and where each
# target's seeds and corpus live.
#   HOME_FUZZ_DIR         build folder (default build-fuzz/)
#   HOME_FUZZ_BUILD_JOBS  parallel build jobs (default: every core)

fuzz_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
fuzz_build="${HOME_FUZZ_DIR:-$fuzz_root/build-fuzz}"
fuzz_corpus_root="$fuzz_root/fuzz-corpus"

# An undefined-behaviour report stops the run like a crash, so that its input
# is kept.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"

# Configures the build folder and builds every fuzz_* target (and only what
# they link: the rest of the project need not build with these flags). Fills
# the array fuzz_targets with their names.
fuzz_build_targets() {
  bash "$fuzz_root/scripts/install-deps.sh"
  cmake -S "$fuzz_root" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
    -DHOME_BUILD_FUZZ=ON -DHOME_BUILD_TESTS=OFF -DHOME_BUILD_BENCH=OFF > /dev/null
  fuzz_list_targets
  if [ "${#fuzz_targets[@]}" -eq 0 ]; then
    echo "no fuzz targets" >&2
    return 1
  fi
  cmake --build "$fuzz_build" --parallel "${HOME_FUZZ_BUILD_JOBS:-$(nproc)}" --target "${fuzz_targets[@]}"
}

# The fuzz_* targets of the configured build folder, into fuzz_targets.
fuzz_list_targets() {
  mapfile -t fuzz_targets < <(cmake --build "$fuzz_build" --target help \
    | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\):.*/\1/p' | grep -v '_autogen' | sort -u)
}

# The source folder of a target: fuzz_<name> lives in fuzz/<name>/.
fuzz_source_dir() {
  echo "$fuzz_root/fuzz/${1#fuzz_}"
}

# The read-only seed folders of a target that exist (absolute paths: some
# targets change their working folder), one a line.
fuzz_seed_dirs() {
  local dir
  dir="$(fuzz_source_dir "$1")"
  [ -d "$dir/seeds" ] && echo "$dir/seeds"
  [ -d "$dir/corpus" ] && echo "$dir/corpus"
  return 0
}

# Extra libFuzzer options of a target, from fuzz/<name>/libfuzzer.options
# (one option a line, "#" starts a comment), one a line.
fuzz_target_options() {
  local file
  file="$(fuzz_source_dir "$1")/libfuzzer.options"
  [ -f "$file" ] && sed -e 's/#.*//' -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' "$file" | grep -v '^$'
  return 0
}
