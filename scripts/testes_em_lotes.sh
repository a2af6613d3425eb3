#!/usr/bin/env bash
# The tests of a sanitizer build: each GoogleTest program runs its tests in JOBS
# processes at once (GoogleTest's shards), then ctest runs the tests that are programs
# of their own (their names are lowercase; GoogleTest's suites are capitalised).
#
# One process a test, as ctest runs them, cost a quarter of a second of processor each
# under the address sanitizer before a test began (its start-up and the leak check at
# exit): 600 tests, most of the sanitizer run. A test that leans on what an earlier one
# left in the shared state fails here, as it should: every test sets up what it reads.
#
# usage: scripts/testes_em_lotes.sh BUILD_DIR JOBS PROGRAM...   (programs relative to
#        BUILD_DIR/tests; they run in BUILD_DIR/liga_dos_testes, as ctest runs them)
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD=$(realpath "$1") JOBS=$2
shift 2
LOGS="$BUILD/lotes"
rm -rf "$LOGS"
mkdir -p "$LOGS"

pids=() nomes=()
for programa in "$@"; do
  for ((i = 0; i < JOBS; i++)); do
    log="$LOGS/$programa.$i.log"
    # The limits are for a hang, not a measure of speed: a shard that spins stops at 20
    # minutes of processor time, which no load changes; one that waits for ever stops
    # with the whole run's 90 minutes (at the lowest priority beside a busy machine a
    # shard gets a few per cent of a core, so a wall-clock limit near its processor time
    # would fail a healthy run).
    (cd "$BUILD/liga_dos_testes" && ulimit -t 1200 &&
     GTEST_TOTAL_SHARDS=$JOBS GTEST_SHARD_INDEX=$i exec timeout 5400 "../tests/$programa" --gtest_brief=1) > "$log" 2>&1 &
    pids+=($!) nomes+=("$log")
  done
done

falhas=0 rodados=0
for k in "${!pids[@]}"; do
  if ! wait "${pids[$k]}"; then
    echo "== ${nomes[$k]} failed =="
    cat "${nomes[$k]}"
    falhas=1
  fi
  n=$(sed -n 's/^\[==========\] \([0-9]*\) tests\? from .* ran\..*/\1/p' "${nomes[$k]}")
  rodados=$((rodados + ${n:-0}))
done

# Every test ctest knows of these programs ran in a shard: none was left out.
conhecidos=$(cd "$BUILD" && ctest -N -LE '^e2e$' -R '^[A-Z]' | sed -n 's/^Total Tests: //p')
echo "GoogleTest: $rodados tests in $JOBS processes a program; ctest lists $conhecidos"
[ "$rodados" -eq "$conhecidos" ] || { echo "the shards ran $rodados tests, ctest lists $conhecidos" >&2; falhas=1; }

(cd "$BUILD" && exec ctest --output-on-failure -j"$JOBS" -LE '^e2e$' -R '^[a-z]') || falhas=1
exit "$falhas"
