#!/usr/bin/env bash
# The real program when the machine or the data lets it down: a clear message and
# status 1 where the match cannot be played, a warning and play on where it can.
set -euo pipefail
source "$(dirname "$0")/comum.sh"

preparar_teste "$@"
RAIZ=$PWD

# Runs the program in folder $1 until it ends by itself or Escape (after $2 s).
jogar() {
  local pasta=$1 segundos=$2
  ( cd "$pasta" && exec "$PARTIDA" ) > "$TMP/saida.txt" 2> "$TMP/erros.txt" &
  local pid=$!
  for _ in $(seq 1 $((segundos * 10))); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    JANELA=$(esperar_janela "$pid")
    xdotool windowfocus --sync "$JANELA" || true
    segurar Escape
  fi
  STATUS=0
  wait "$pid" || STATUS=$?
}

# No display at all.
( cd "$RAIZ" && env -u DISPLAY "$PARTIDA" ) 2> "$TMP/erros.txt" && falhar "ran without a display" || STATUS=$?
[ "$STATUS" -eq 1 ] || falhar "status $STATUS without a display"
grep -q "cannot start the Allegro library" "$TMP/erros.txt" || falhar "no clear message without a display"

# A copy of the data tree with one sound missing.
mkdir -p "$TMP/sem_som" && cp -r "$RAIZ/data" "$TMP/sem_som/"
rm "$TMP/sem_som/data/sons/InGame/trave.wav"
jogar "$TMP/sem_som" 5
[ "$STATUS" -eq 1 ] || falhar "status $STATUS with a sound missing"
grep -q "data/sons/InGame/trave.wav" "$TMP/erros.txt" || falhar "the missing sound is not named: $(cat "$TMP/erros.txt")"
[ "$(grep -c '^partida:' "$TMP/erros.txt")" -eq 1 ] || falhar "not exactly one line for a missing sound"

# A picture missing.
mkdir -p "$TMP/sem_figura" && cp -r "$RAIZ/data" "$TMP/sem_figura/"
rm "$TMP/sem_figura/data/texturas/InGame/impedido.bmp"
jogar "$TMP/sem_figura" 5
[ "$STATUS" -eq 1 ] || falhar "status $STATUS with a picture missing"
grep -q "data/texturas/InGame/impedido.bmp" "$TMP/erros.txt" || falhar "the missing picture is not named"

# The home club's crest missing: its path was typed in the club file, so the message
# names that file's record and field as well as the picture.
mkdir -p "$TMP/sem_escudo" && cp -r "$RAIZ/data" "$TMP/sem_escudo/"
casa=$(awk 'NR == 1 { print $1 }' "$RAIZ/data/config/lista.txt")
escudo=$(awk -v r=$((casa + 1)) 'NR == r { print $8 }' "$RAIZ/data/config/times.txt")
rm "$TMP/sem_escudo/$escudo"
jogar "$TMP/sem_escudo" 5
[ "$STATUS" -eq 1 ] || falhar "status $STATUS with the home crest missing"
grep -q "data/config/times.txt: record $((casa + 1)), field escudo: .*$escudo" "$TMP/erros.txt" ||
  falhar "the missing crest is not named with its record: $(cat "$TMP/erros.txt")"

# No sound device (no ALSA configuration, no card): silent match, one warning.
export HOME="$TMP/sem_alsa"
mkdir -p "$HOME"
jogar "$RAIZ" 4
[ "$STATUS" -eq 0 ] || falhar "status $STATUS without a sound device"
[ "$(grep -c 'no sound device' "$TMP/erros.txt")" -eq 1 ] || falhar "no single warning without sound: $(cat "$TMP/erros.txt")"

# Little memory (400 MB of address space): the replay ring keeps scenes, not pictures,
# so the match plays with its replays on.
( ulimit -v 400000; jogar "$RAIZ" 4; exit "$STATUS" ) || falhar "status $? with little memory"
! grep -q "replays are off" "$TMP/erros.txt" || falhar "replays switched off with 400 MB: $(cat "$TMP/erros.txt")"
echo "no display, missing files and crests, no sound and little memory all handled"
