#!/usr/bin/env bash
# make test, after the release build: every test, in two builds, in about the time the
# builds and the whole-match end to end take.
#
# The whole-match end to end plays a recorded match in the window at twice its pace
# (about three minutes whatever the machine), so it starts first and everything else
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
trap 'kill "$INTEIRA_PID" "$NA_TELA_PID" "$ASAN_PID" 2>/dev/null' INT TERM

falhas=()
(cd "$BUILD" && exec nice -n 19 ctest --output-on-failure -j"$JOBS" -L '^(varredura|pacote)$') || falhas+=("package and release sweeps")

echo "== the sanitizer build and its tests (started beside the release tests) =="
status=0
wait "$ASAN_PID" || status=$?
if [ "$status" -eq 2 ] && [ ! -e "$BUILD/asan.log" ]; then
  cat "$BUILD/build-asan.log"
  falhas+=("sanitizer build")
else
  tail -n 3 "$BUILD/build-asan.log"
  cat "$BUILD/asan.log"
  [ "$status" -eq 0 ] || falhas+=("sanitizer tests")
fi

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
