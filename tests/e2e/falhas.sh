#!/usr/bin/env bash
# The real program when the machine or the data lets it down: a clear message and
# status 1 where the match cannot be played, a warning and play on where it can. It is
# started as the menu entry starts it (--do-menu), its standard error a file, so a refusal
# is shown in a message box as well, which is closed as a user closes it; started without
# it, as a script starts it, no box waits on a refusal.
set -euo pipefail
source "$(dirname "$0")/comum.sh"

preparar_teste "$@"
registrar_caixas
RAIZ=$PWD

# Runs the program in folder $1, with options $3..., until it ends by itself, after
# closing the message box it shows (its text in $CAIXA), or until Escape after $2 s of
# play; with $FOTO set, a screenshot of that name is taken first.
jogar() {
  local pasta=$1 segundos=$2 caixa
  shift 2
  rm -f "$TMP"/caixas/*
  CAIXA=""
  ( cd "$pasta" && exec "$PARTIDA" "$@" ) > "$TMP/saida.txt" 2> "$TMP/erros.txt" &
  PID=$!
  for _ in $(seq 1 $((segundos * 10))); do
    kill -0 "$PID" 2>/dev/null || break
    if [ "$(caixas_abertas)" -gt 0 ]; then
      caixa=$(janela_caixa)
      CAIXA=$(texto_caixa 1)
      fechar_caixa "$caixa"
    fi
    sleep 0.1
  done
  if kill -0 "$PID" 2>/dev/null; then
    JANELA=$(esperar_janela "$PID")
    [ -z "${FOTO:-}" ] || foto "$FOTO"
    xdotool windowfocus --sync "$JANELA" || true
    segurar Escape
  fi
  STATUS=0
  wait "$PID" || STATUS=$?
  PID=""
}

# A refusal: status 1, the program's line on stderr naming $1, and the same line in a box.
recusado() {
  [ "$STATUS" -eq 1 ] || falhar "status $STATUS with $2"
  grep -q "$1" "$TMP/erros.txt" || falhar "$2: '$1' is not named: $(cat "$TMP/erros.txt")"
  local linha
  linha=$(grep '^partida:' "$TMP/erros.txt" || true)
  [ "$CAIXA" = "$linha" ] || falhar "$2: the box said '$CAIXA', stderr '$linha'"
}

# No display at all.
( cd "$RAIZ" && env -u DISPLAY "$PARTIDA" ) 2> "$TMP/erros.txt" && falhar "ran without a display" || STATUS=$?
[ "$STATUS" -eq 1 ] || falhar "status $STATUS without a display"
grep -q "cannot start the Allegro library" "$TMP/erros.txt" || falhar "no clear message without a display"

# A copy of the data tree with one sound missing.
mkdir -p "$TMP/sem_som" && cp -r "$RAIZ/data" "$TMP/sem_som/"
rm "$TMP/sem_som/data/sons/InGame/trave.wav"
jogar "$TMP/sem_som" 5 --do-menu
recusado "data/sons/InGame/trave.wav" "a sound missing"
[ "$(grep -c '^partida:' "$TMP/erros.txt")" -eq 1 ] || falhar "not exactly one line for a missing sound"

# A picture missing.
mkdir -p "$TMP/sem_figura" && cp -r "$RAIZ/data" "$TMP/sem_figura/"
rm "$TMP/sem_figura/data/texturas/InGame/impedido.bmp"
jogar "$TMP/sem_figura" 5 --do-menu
recusado "data/texturas/InGame/impedido.bmp" "a picture missing"

# The home club's crest missing: the league plays headless without its pictures, so the
# window plays it too, with a stand-in crest in the club's colours. Its path was typed in
# the club file, so the warning names that file's record and field as well as the picture.
mkdir -p "$TMP/sem_escudo" && cp -r "$RAIZ/data" "$TMP/sem_escudo/"
casa=$(awk 'NR == 1 { print $1 }' "$RAIZ/data/config/lista.txt")
fora=$(awk 'NR == 1 { print $2 }' "$RAIZ/data/config/lista.txt")
escudo=$(awk -v r=$((casa + 1)) 'NR == r { print $8 }' "$RAIZ/data/config/times.txt")
escudo_fora=$(awk -v r=$((fora + 1)) 'NR == r { print $8 }' "$RAIZ/data/config/times.txt")
mv "$TMP/sem_escudo/$escudo" "$TMP/escudo_tirado.bmp"
FOTO=sem_escudo jogar "$TMP/sem_escudo" 5 --do-menu
[ "$STATUS" -eq 0 ] || falhar "status $STATUS with the home crest missing: $(cat "$TMP/erros.txt")"
[ -z "$CAIXA" ] || falhar "a box with the home crest missing: $CAIXA"
[ "$(grep '^partida:' "$TMP/erros.txt")" = "partida: data/config/times.txt: record $((casa + 1)), field escudo: cannot load the picture $escudo; a stand-in crest is drawn" ] ||
  falhar "not the one warning for the home crest missing: $(cat "$TMP/erros.txt")"
[ "$(ler_figura sem_escudo 525 5 "$RAIZ/$escudo_fora")" = 1 ] || falhar "the away crest is not drawn beside a stand-in"
[ "$(ler_figura sem_escudo 230 5 "$TMP/escudo_tirado.bmp")" = 0 ] || falhar "the missing crest is drawn"
# The stand-in: a shield of one colour (top and foot) edged in another.
pixel() { convert "$TMP/sem_escudo.bmp" -format "%[pixel:p{$1,$2}]" info:; }
escudo_cima=$(pixel 242 17)
[ "$(pixel 259 50)" = "$escudo_cima" ] && [ "$(pixel 235 12)" != "$escudo_cima" ] ||
  falhar "no stand-in shield at the home crest's place: $(pixel 242 17) $(pixel 259 50) $(pixel 235 12)"

# No league at all where the program is started.
mkdir -p "$TMP/sem_liga"
jogar "$TMP/sem_liga" 5 --do-menu
recusado "no league found" "no league"

# The same refusals started as a script or a game starts the window, standard error a file
# and a display there, but not from the menu entry: the message on stderr and the status,
# and no box that nobody would close.
for pasta in sem_liga sem_figura; do
  jogar "$TMP/$pasta" 5
  [ "$STATUS" -eq 1 ] || falhar "status $STATUS with $pasta started without --do-menu"
  [ "$(grep -c '^partida:' "$TMP/erros.txt")" -eq 1 ] || falhar "$pasta without --do-menu: $(cat "$TMP/erros.txt")"
  [ -z "$CAIXA" ] && [ "$(caixas_abertas)" -eq 0 ] || falhar "a box with $pasta started without --do-menu: $CAIXA"
done

# No sound device (no ALSA configuration, no card): silent match, one warning.
export HOME="$TMP/sem_alsa"
mkdir -p "$HOME"
jogar "$RAIZ" 4 --do-menu
[ "$STATUS" -eq 0 ] || falhar "status $STATUS without a sound device"
[ "$(grep -c 'no sound device' "$TMP/erros.txt")" -eq 1 ] || falhar "no single warning without sound: $(cat "$TMP/erros.txt")"
# Only the program's own line: libasound's handler would print its failed probes first.
! grep -q '^ALSA lib' "$TMP/erros.txt" || falhar "libasound's own lines on stderr: $(cat "$TMP/erros.txt")"
[ "$(cat "$TMP/erros.txt")" = "partida: no sound device; the match plays silently" ] ||
  falhar "more than the program's line without sound: $(cat "$TMP/erros.txt")"

# Little memory (400 MB of address space): the replay ring keeps scenes, not pictures,
# so the match plays with its replays on.
( ulimit -v 400000; jogar "$RAIZ" 4 --do-menu; exit "$STATUS" ) || falhar "status $? with little memory"
! grep -q "replays are off" "$TMP/erros.txt" || falhar "replays switched off with 400 MB: $(cat "$TMP/erros.txt")"
echo "no display, missing files, a missing crest drawn as a stand-in, no sound and little memory all handled"
