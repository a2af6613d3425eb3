#!/usr/bin/env bash
# Whole-process times of a first-division season (380 matches) with one and with two
# worker processes, and of one headless match, the program's start-up included.
# usage: bench/temporada.sh [partida]   (from the project root; default build/partida)
# Each is run RUNS times (default 5) under /usr/bin/time and the median run printed.
# MEDIDOR='timer args --' hands each command to another timer instead, one that
# takes the command after its own arguments and prints its own figures.
set -euo pipefail
PARTIDA=$(realpath "${1:-build/partida}")
RUNS=${RUNS:-5}
SEMENTE=${SEMENTE:-1}
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

medir() {
  local rotulo=$1
  shift
  echo "== $rotulo"
  if [ -n "${MEDIDOR:-}" ]; then
    # shellcheck disable=SC2086
    $MEDIDOR "$@"
    return
  fi
  : > "$TMP/tempos"
  for _ in $(seq "$RUNS"); do
    /usr/bin/time -f '%e %U %S %M' -o "$TMP/tempo" "$@" > /dev/null 2>&1
    cat "$TMP/tempo" >> "$TMP/tempos"
  done
  sort -n "$TMP/tempos" | awk -v n="$RUNS" '
    { wall[NR] = $1; user[NR] = $2; sys[NR] = $3; peak[NR] = $4 }
    END {
      m = int((n + 1) / 2)
      printf "median of %d runs: %.3f s wall, %.3f s user, %.3f s system, %d KiB peak (wall min %.3f, max %.3f)\n",
             n, wall[m], user[m], sys[m], peak[m], wall[1], wall[n]
    }'
}

medir "a season of division 1, -j 1" "$PARTIDA" --temporada --semente "$SEMENTE" -j 1
medir "a season of division 1, -j 2" "$PARTIDA" --temporada --semente "$SEMENTE" -j 2
medir "one headless match" "$PARTIDA" --sem-tela --semente "$SEMENTE"
