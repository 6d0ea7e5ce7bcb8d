#!/usr/bin/env bash
# Installs what is missing, builds roomie and runs every test:
#   1. build/ (RelWithDebInfo) and the web site in build-web/ (scripts/web/build.sh, when
#      emscripten is installed): all CTest labels (units, console scenarios, window tests under
#      xvfb-run when there is no display, the web build in headless Chromium)
#   2. build-fuzz/ (clang, libFuzzer, the sanitizers), when clang++-14 is present: each fuzz target
#      of tests/fuzz for FUZZ_SECONDS (default 20) seconds; a crash fails it (scripts/fuzz.sh)
#   3. build-asan/ (AddressSanitizer + UndefinedBehaviorSanitizer, -O1): engine_tests and game_tests
#   4. ../shared/tools/console_check.py against build/app/roomie, when that checker exists
# The last line is "N passed, M failed" over all of them; the status is 1 when anything failed.
set -uo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
passed=0
failed=0

say() { echo "test.sh: $*"; }
count() { passed=$((passed + $1)); failed=$((failed + $2)); }
finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
  exit $?
}

build() {  # build DIR TARGET... -- CMAKE_ARGS...
  local dir=$1; shift
  local targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do targets+=(--target "$1"); shift; done
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" || return 1
  # Keep going past a broken target so the tests of everything else still run.
  local keep=()
  [ -f "$dir/Makefile" ] && keep=(-- -k)
  cmake --build "$dir" -j "$jobs" "${targets[@]}" "${keep[@]}"
}

# ctest's own summary: "97% tests passed, 1 tests failed out of 40".
run_ctest() {
  local log runner=()
  log=$(mktemp)
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    runner=(xvfb-run -a -s "-screen 0 1280x1024x24")
  fi
  "${runner[@]}" ctest --test-dir build --output-on-failure -j "$jobs" 2>&1 | tee "$log"
  local rc=${PIPESTATUS[0]}
  local summary total bad
  summary=$(grep -E "tests passed, [0-9]+ tests? failed out of [0-9]+" "$log" | tail -n 1)
  rm -f "$log"
  if [ -z "$summary" ]; then
    say "ctest gave no summary (status $rc)"
    count 0 1
    return
  fi
  total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$summary")
  bad=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$summary")
  count $((total - bad)) "$bad"
}

# A GoogleTest program: "[==========] 37 tests from 9 test suites ran." and "[  PASSED  ] 36 tests."
run_gtest() {
  local exe=$1 log
  log=$(mktemp)
  "$exe" 2>&1 | tee "$log"
  local rc=${PIPESTATUS[0]}
  local total ok
  total=$(grep -E '^\[==========\] [0-9]+ tests? from .* ran' "$log" | tail -n 1 | sed -E 's/^\[==========\] ([0-9]+).*/\1/')
  ok=$(grep -E '^\[  PASSED  \] [0-9]+' "$log" | tail -n 1 | sed -E 's/^\[  PASSED  \] ([0-9]+).*/\1/')
  rm -f "$log"
  if [ -z "$total" ]; then
    say "$exe stopped before its summary (status $rc)"
    count 0 1
    return
  fi
  ok=${ok:-0}
  count "$ok" $((total - ok))
  if [ "$rc" -ne 0 ] && [ "$ok" -eq "$total" ]; then
    say "$exe passed its tests but exited with status $rc (a leak or sanitizer report)"
    count 0 1
  fi
}

# A checker whose last line is "32 passed, 0 failed" (the console checker, scripts/fuzz.sh).
run_summarized() {
  local name=$1 log
  shift
  log=$(mktemp)
  "$@" 2>&1 | tee "$log"
  local summary
  summary=$(grep -E '^[0-9]+ passed, [0-9]+ failed$' "$log" | tail -n 1)
  rm -f "$log"
  if [ -z "$summary" ]; then
    say "$name gave no summary"
    count 0 1
    return
  fi
  count "$(cut -d' ' -f1 <<<"$summary")" "$(cut -d' ' -f3 <<<"$summary")"
}

scripts/setup.sh || { say "setup failed"; count 0 1; finish; }

# Line tables only (-g1) and no benchmarks: CI reads stack traces but runs no debugger and no
# benchmark, and full -g is a good part of the compile (docs/performance.md, "Build and CI cost").
# A developer's own build keeps -g and bench/ (the README says how to get them back in build/).
say "building build/"
ci_flags="-O2 -g1 -DNDEBUG"
if ! build build -- -DROOMIE_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$ci_flags" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$ci_flags"; then
  say "the build in build/ failed; testing what was built"
  count 0 1
fi
if command -v emcc >/dev/null; then
  say "building the web site in build-web/"
  if ! ROOMIE_WEB_SKIP_SETUP=1 ROOMIE_WEB_HOST_BUILD=build JOBS=$jobs scripts/web/build.sh build-web; then
    say "the web build failed; its browser test is skipped"
    count 0 1
  fi
else
  say "no emscripten: no web build, its browser test is skipped"
fi
[ -f build/CTestTestfile.cmake ] && run_ctest

if command -v clang++-14 >/dev/null; then
  say "fuzzing each target for ${FUZZ_SECONDS:-20} s in build-fuzz/"
  run_summarized fuzz.sh scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
fi

# -O1 with line tables only: about half the compile time of -O2 -g, the speed ASan is made for,
# and stack traces that still name every line. A unity build (ROOMIE_UNITY): the native build
# already checks each file's includes. The assets come from build/.
say "building build-asan/ with the sanitizers"
asan_flags="-O1 -g1 -DNDEBUG"
assets=()
[ -d build/generated-assets/Sounds ] && assets=(-DROOMIE_PREBUILT_ASSETS="$PWD/build/generated-assets")
if ! build build-asan engine_tests game_tests -- -DROOMIE_SANITIZE=ON -DROOMIE_BENCH=OFF -DROOMIE_UNITY=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$asan_flags" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$asan_flags" "${assets[@]}"; then
  say "the sanitizer build in build-asan/ failed; testing what was built"
  count 0 1
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for t in engine_tests game_tests; do
  if [ -x "build-asan/tests/$t" ]; then run_gtest "build-asan/tests/$t"; fi
done

checker=../shared/tools/console_check.py
if [ -f "$checker" ]; then
  if [ -x build/app/roomie ]; then
    say "console check"
    run_summarized console_check.py python3 "$checker" build/app/roomie
  else
    say "no build/app/roomie for the console check"
    count 0 1
  fi
fi

finish
