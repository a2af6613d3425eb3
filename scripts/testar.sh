#!/usr/bin/env bash
# make test, after the release build: every test, in two builds (and the library's
# threads in a third, under the thread sanitizer), in about the time the builds and the
# whole-match end to end take.
#
# The whole-match end to end plays a recorded match in the window at four times its pace
# (about a minute and a half whatever the machine), so it starts first and everything else
# runs beside it:
#   - the other end-to-end tests, which mostly wait on the screen;
#   - at the lowest priority, the package and the many-seed sweeps of the release
#     build, and beside them the sanitizer build, then at once its unit and headless
#     tests.
# The programs on screen keep normal priority: the few that play on the real clock (the
# window's pacing and fast mode, half a minute of play) are judged by what the clock
# shows. The recorded matches play the same whatever the load. The output of what ran
# in the background is shown when it ends.
#
# The tests are picked by their labels (tests/CMakeLists.txt): unidade, varredura, e2e
# (inteira: the whole match), pacote.
#
# usage: scripts/testar.sh BUILD_DIR JOBS
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD=$1 JOBS=$2

# Verbose: its goals, replays seen and times are worth reading on a pass too.
(cd "$BUILD" && exec ctest -V -L '^inteira$') > "$BUILD/partida_inteira.log" 2>&1 &
INTEIRA_PID=$!
(cd "$BUILD" && exec ctest --output-on-failure -j"$JOBS" -L '^e2e$' -LE '^inteira$') > "$BUILD/na_tela.log" 2>&1 &
NA_TELA_PID=$!
# The sanitizer build, then at once its tests, beside the release sweeps. Its log
# tells a failed build (no test log) from failed tests. The data tree is made (-o data:
# not again, while the release tests run from that build).
rm -f "$BUILD/asan.log"
(nice -n 19 make --no-print-directory build-sanitizers JOBS="$JOBS" > "$BUILD/build-asan.log" 2>&1 || exit 2
 nice -n 19 make --no-print-directory -o data run-sanitizers JOBS="$JOBS" > "$BUILD/asan.log" 2>&1) &
ASAN_PID=$!
# The library's threads under the thread sanitizer: a build of its own, beside the rest.
rm -f "$BUILD/tsan.log"
(nice -n 19 make --no-print-directory build-tsan JOBS="$JOBS" > "$BUILD/build-tsan.log" 2>&1 || exit 2
 nice -n 19 make --no-print-directory -o data run-tsan JOBS="$JOBS" > "$BUILD/tsan.log" 2>&1) &
TSAN_PID=$!
trap 'kill "$INTEIRA_PID" "$NA_TELA_PID" "$ASAN_PID" "$TSAN_PID" 2>/dev/null' INT TERM

falhas=()
(cd "$BUILD" && exec nice -n 19 ctest --output-on-failure -j"$JOBS" -L '^(varredura|pacote)$') || falhas+=("package and release sweeps")

# Waits for a sanitizer's background job (PID, its name, its build log, its test log):
# a failed build (no test log) shows the build's log, else the tests' log.
esperar_sanitizador() {
  local pid=$1 nome=$2 log_build=$3 log_testes=$4 status=0
  wait "$pid" || status=$?
  if [ "$status" -eq 2 ] && [ ! -e "$log_testes" ]; then
    cat "$log_build"
    falhas+=("$nome build")
  else
    tail -n 3 "$log_build"
    cat "$log_testes"
    [ "$status" -eq 0 ] || falhas+=("$nome tests")
  fi
}

echo "== the sanitizer build and its tests (started beside the release tests) =="
esperar_sanitizador "$ASAN_PID" sanitizer "$BUILD/build-asan.log" "$BUILD/asan.log"
echo "== the thread sanitizer build and the library's threads (started beside the release tests) =="
esperar_sanitizador "$TSAN_PID" "thread sanitizer" "$BUILD/build-tsan.log" "$BUILD/tsan.log"

echo "== the end-to-end tests (started with the others) =="
wait "$NA_TELA_PID" || falhas+=("end-to-end tests")
cat "$BUILD/na_tela.log"
echo "== the whole match (started with the others) =="
wait "$INTEIRA_PID" || falhas+=("e2e.partida_inteira")
cat "$BUILD/partida_inteira.log"

if [ ${#falhas[@]} -gt 0 ]; then
  printf 'FAILED: %s\n' "${falhas[@]}" >&2
  exit 1
fi
echo "all tests passed"
