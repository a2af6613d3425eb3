#!/usr/bin/env bash
# The real program in a real X server: its window, the clock, pause and resume,
# fast mode, the sound output and Escape.
set -euo pipefail
PARTIDA=$(realpath "$1")
LER_TELA=$(realpath "$2")
source "$(dirname "$0")/comum.sh"
dentro_do_xvfb "$@"

TMP=$(mktemp -d)
trap 'kill "$PID" 2>/dev/null || true; rm -rf "$TMP"' EXIT
RAIZ=$PWD
preparar_som

cd "$RAIZ"
"$PARTIDA" 2> "$TMP/erros.txt" &
PID=$!
JANELA=$(esperar_janela "$PID")
xdotool windowfocus --sync "$JANELA" || true
sleep 3

foto inicio
geometria=$(identify -format '%wx%h' "$TMP/inicio.png")
[ "$geometria" = 800x700 ] || falhar "window is $geometria, not 800x700"
[ "$(relogio inicio)" -eq 0 ] || falhar "the clock runs during the kick-off sequence"
fps=$(fps_de inicio)
{ [ "$fps" -ge 40 ] && [ "$fps" -le 70 ]; } || falhar "paced frame rate is $fps"

# The clock starts 16 s after start-up.
sleep 15
foto jogando
antes=$(relogio jogando)
[ "$antes" -gt 0 ] || falhar "the clock has not started"

# P pauses: the clock shown stands still however long the pause lasts.
segurar p
foto pausa1
sleep 3
foto pausa2
em_pausa=$(relogio pausa1)
[ "$(relogio pausa2)" -eq "$em_pausa" ] || falhar "the clock moved during the pause"
cmp -s "$TMP/pausa1.bmp" "$TMP/pausa2.bmp" || falhar "the screen changed during the pause"
segurar c
foto depois
depois=$(relogio depois)
# 3.6 s of pause are 72 match seconds; only the moments around it may count.
[ $((depois - em_pausa)) -le 20 ] || falhar "the pause did not keep the clock ($em_pausa then $depois)"

# Keypad plus: fast mode, frames run back to back.
segurar KP_Add
sleep 2.5
foto rapido
rapido=$(fps_de rapido)
[ "$rapido" -gt 100 ] || falhar "fast mode runs at $rapido frames a second"
# Both keypad keys held: off again.
segurar KP_Add KP_Subtract
sleep 2.5
foto normal
normal=$(fps_de normal)
[ "$normal" -le 70 ] || falhar "fast mode still on with both keys held ($normal frames a second)"

segurar Escape
for _ in $(seq 1 50); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$PID" 2>/dev/null && falhar "Escape did not end the program"
status=0
wait "$PID" || status=$?
[ "$status" -eq 0 ] || falhar "exit status $status after Escape"

# The half-start sound and the crowd reached the sound device.
[ -s "$TMP/som.raw" ] || falhar "nothing was played"
od -An -v -tx1 -N 2000000 "$TMP/som.raw" | grep -q '[1-9a-f]' || falhar "only silence was played"
echo "window 800x700, paced at $fps fps, fast mode $rapido fps, pause kept the clock at $em_pausa s"
