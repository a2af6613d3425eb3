#!/usr/bin/env bash
# make test, after the release build: every test, in two builds, in about the time the
# builds and the whole-match end to end take.
#
# That test plays 90 match minutes on the real clock (about six minutes whatever the
# machine), so it starts first and everything else runs beside it: the other end-to-end
# tests, the package and the sweeps in the release build, with the sanitizer build
# beside those (the end-to-end tests mostly wait on the screen), then the sanitizer
# build's unit and headless tests. The rest runs at the lowest priority, because the
# program rightly switches its replays off for good when it is starved below 40 frames
# a second, and the test counts a replay for every goal. Its output is shown when it ends.
#
# usage: scripts/testar.sh BUILD_DIR JOBS RELEASE_TESTS_REGEX
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD=$1 JOBS=$2 LIBERADOS=$3

INTEIRA="^e2e[.]partida_inteira\$"
(cd "$BUILD" && exec ctest --output-on-failure -R "$INTEIRA") > "$BUILD/partida_inteira.log" 2>&1 &
INTEIRA_PID=$!
nice -n 19 make --no-print-directory build-sanitizers JOBS="$JOBS" > "$BUILD/build-asan.log" 2>&1 &
ASAN_PID=$!
trap 'kill "$INTEIRA_PID" "$ASAN_PID" 2>/dev/null' INT TERM

falhas=()
(cd "$BUILD" && exec nice -n 19 ctest --output-on-failure -j"$JOBS" -R "$LIBERADOS" -E "$INTEIRA") ||
  falhas+=("release tests")

echo "== the sanitizer build (started beside the release tests) =="
if wait "$ASAN_PID"; then
  tail -n 3 "$BUILD/build-asan.log"
  nice -n 19 make --no-print-directory run-sanitizers JOBS="$JOBS" || falhas+=("sanitizer tests")
else
  cat "$BUILD/build-asan.log"
  falhas+=("sanitizer build")
fi

echo "== the whole match (started with the others), waiting for it to end =="
wait "$INTEIRA_PID" || falhas+=("e2e.partida_inteira")
cat "$BUILD/partida_inteira.log"

if [ ${#falhas[@]} -gt 0 ]; then
  printf 'FAILED: %s\n' "${falhas[@]}" >&2
  exit 1
fi
echo "all tests passed"
