#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz) in build-fuzz/ with clang and runs each for a fixed time.
#   scripts/fuzz.sh [SECONDS [TARGET...]]     default: 30 seconds each, every target
# Each target starts from its seeds in tests/fuzz/corpus/<target>/ and keeps what it finds in
# build-fuzz/corpus/<target>/ (the repo's seeds are never written). A crash, a leak, a sanitizer
# report or a hang past 10 s fails the target; its input lands in build-fuzz/crashes/<target>/ and
# reproduces with: build-fuzz/tests/fuzz/fuzz_<target> FILE
# FUZZ_PARALLEL (default 2) targets run at once.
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

# A unity build (ROOMIE_UNITY): the instrumented compile is the dear part, and nothing here checks
# the includes of single files (the native build does).
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROOMIE_FUZZ=ON -DROOMIE_UNITY=ON \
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
# Two targets fuzz at once (FUZZ_PARALLEL): each is one process, so two cores halve the wall time
# and each target still gets its full time.
parallel=${FUZZ_PARALLEL:-2}

# Fuzzes one target; its report lands in $dir/fuzz-<target>.result, "ok" or "FAILED" first.
fuzz_one() {
  local t=$1
  local exe=$dir/tests/fuzz/fuzz_$t seeds=tests/fuzz/corpus/$t work=$dir/corpus/$t
  local crashes=$dir/crashes/$t log=$dir/fuzz-$t.log result=$dir/fuzz-$t.result
  if [ ! -x "$exe" ] || [ ! -d "$seeds" ]; then
    echo "FAILED fuzz.sh: $t: no such target" >"$result"
    return
  fi
  mkdir -p "$work" "$crashes"
  local extra=()
  [ -f "tests/fuzz/$t.dict" ] && extra+=("-dict=tests/fuzz/$t.dict")
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -print_final_stats=1 -artifact_prefix="$crashes/" "${extra[@]}" "$work" "$seeds" >"$log" 2>&1
  local rc=$? runs cov
  runs=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}')
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -n 1 | awk '{print $2}')
  if [ $rc -eq 0 ]; then
    echo "ok fuzz.sh: $t: ok, ${runs:-?} runs in $seconds s, coverage ${cov:-?}" >"$result"
  else
    {
      echo "FAILED fuzz.sh: $t: FAILED (status $rc), see $log and $crashes/"
      grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" | head -n 5
    } >"$result"
  fi
}

running=0
for t in "${targets[@]}"; do
  rm -f "$dir/fuzz-$t.result"
  fuzz_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

passed=0
failed=0
for t in "${targets[@]}"; do
  result=$dir/fuzz-$t.result
  if [ -f "$result" ] && [ "$(head -n 1 "$result" | cut -d' ' -f1)" = ok ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
  fi
  if [ -f "$result" ]; then
    sed -E '1s/^(ok|FAILED) //' "$result"
  else
    echo "fuzz.sh: $t: gave no result"
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
