#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz) in build-fuzz/ with clang and runs each for a fixed time.
#   scripts/fuzz.sh [SECONDS [TARGET...]]     default: 30 seconds each, every target
# Each target starts from its seeds in tests/fuzz/corpus/<target>/ and keeps what it finds in
# build-fuzz/corpus/<target>/ (the repo's seeds are never written). A crash, a leak, a sanitizer
# report or a hang past 10 s fails the target; its input lands in build-fuzz/crashes/<target>/ and
# reproduces with: build-fuzz/tests/fuzz/fuzz_<target> FILE
# The last line is "N passed, M failed"; the status is 1 when any target failed.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
shift || true
all=(console scene_loader json_asset animation_clip animator_controller wav_decoder vorbis_decoder recording prefs_store)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")
dir=build-fuzz
jobs=${FUZZ_BUILD_JOBS:-$(nproc)}

if ! command -v clang++-14 >/dev/null; then
  echo "fuzz.sh: clang++-14 is not installed (scripts/setup.sh installs it)"
  echo "0 passed, 1 failed"
  exit 1
fi

cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROOMIE_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null &&
  cmake --build "$dir" -j "$jobs" --target fuzz_targets >/dev/null || {
  echo "fuzz.sh: the build in $dir failed"
  echo "0 passed, 1 failed"
  exit 1
}

# Huge allocations inside the Debian stb library fail as they would in the game (malloc gives null)
# rather than stopping the run; our own code turns a null into bad_alloc, which still fails.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/fuzz/lsan.supp}
passed=0
failed=0
for t in "${targets[@]}"; do
  exe=$dir/tests/fuzz/fuzz_$t
  seeds=tests/fuzz/corpus/$t
  work=$dir/corpus/$t
  crashes=$dir/crashes/$t
  log=$dir/fuzz-$t.log
  if [ ! -x "$exe" ] || [ ! -d "$seeds" ]; then
    echo "fuzz.sh: $t: no such target"
    failed=$((failed + 1))
    continue
  fi
  mkdir -p "$work" "$crashes"
  extra=()
  [ -f "tests/fuzz/$t.dict" ] && extra+=("-dict=tests/fuzz/$t.dict")
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -print_final_stats=1 -artifact_prefix="$crashes/" "${extra[@]}" "$work" "$seeds" >"$log" 2>&1
  rc=$?
  runs=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}')
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -n 1 | awk '{print $2}')
  if [ $rc -eq 0 ]; then
    echo "fuzz.sh: $t: ok, ${runs:-?} runs in $seconds s, coverage ${cov:-?}"
    passed=$((passed + 1))
  else
    echo "fuzz.sh: $t: FAILED (status $rc), see $log and $crashes/"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" | head -n 5
    failed=$((failed + 1))
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
