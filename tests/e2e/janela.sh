#!/usr/bin/env bash
# The real program in a real X server on the real clock: its window, the clock, pause
# and resume, fast mode, the sound output and Escape.
set -euo pipefail
source "$(dirname "$0")/comum.sh"

preparar_teste "$@"

iniciar_partida
xdotool windowfocus --sync "$JANELA" || true
sleep 3

foto_com_relogio inicio
geometria=$(identify -format '%wx%h' "$TMP/inicio.bmp")
[ "$geometria" = 800x700 ] || falhar "window is $geometria, not 800x700"
[ "$(relogio inicio)" -eq 0 ] || falhar "the clock runs during the kick-off sequence"
# Paced frames sleep between ticks instead of spinning on the clock.
pausado=$(cpu_em_2s)
[ "$pausado" -lt 100 ] || falhar "paced frames burn the processor ($pausado ticks in 2 s)"

# The clock starts 16 s of the game's time after start-up: on a busy machine the game's
# time may fall behind the real clock, so the test waits for it rather than for a time.
sleep 13
for _ in $(seq 1 60); do
  foto_com_relogio jogando
  antes=$(relogio jogando)
  [ "$antes" -eq 0 ] || break
  sleep 1
done
[ "$antes" -gt 0 ] || falhar "the clock has not started"

# P pauses: the clock shown stands still however long the pause lasts.
agora_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
segurar_ate pausado p || falhar "P did not pause"
foto pausa1
sleep 3
foto pausa2
em_pausa=$(relogio pausa1)
[ "$(relogio pausa2)" -eq "$em_pausa" ] || falhar "the clock moved during the pause"
cmp -s "$TMP/pausa1.bmp" "$TMP/pausa2.bmp" || falhar "the screen changed during the pause"
retomada=$(agora_ms)
segurar_ate em_jogo c || falhar "C did not resume"
foto_com_relogio depois
depois=$(relogio depois)
# The clock goes on from where the pause held it: it gains no more than the time since
# C was pressed (20 match seconds a second) and a little, not the pause's 60 or more.
desde=$(($(agora_ms) - retomada))
[ $((depois - em_pausa)) -le $((20 * desde / 1000 + 20)) ] ||
  falhar "the pause did not keep the clock ($em_pausa then $depois, $desde ms after C)"

# Keypad plus: fast mode, the game's time runs eight times real time (the same match,
# sooner): the match clock, 20 match seconds to a second of the game's time, runs far
# ahead of real time. Measured on the clock shown, not on the processor, so a busy
# machine only makes it run less far ahead. The keys stay held while the clock is
# measured, so a frame late on a busy machine still sees them.
xdotool keydown KP_Add
foto_com_relogio antes_rapido
t0=$(agora_ms)
sleep 2
foto_com_relogio rapido
t1=$(agora_ms)
rapido=$(($(relogio rapido) - $(relogio antes_rapido)))
[ "$rapido" -gt $((2 * 20 * (t1 - t0) / 1000)) ] ||
  falhar "fast mode: the clock gained $rapido match seconds in $((t1 - t0)) ms"
# Both keypad keys held: off again, the clock at real time.
xdotool keydown KP_Subtract
sleep 0.5
foto_com_relogio normal1
t2=$(agora_ms)
sleep 2
foto_com_relogio normal2
t3=$(agora_ms)
xdotool keyup KP_Add KP_Subtract
normal=$(($(relogio normal2) - $(relogio normal1)))
[ "$normal" -le $((3 * 20 * (t3 - t2) / 2000 + 20)) ] ||
  falhar "fast mode still on with both keys held: the clock gained $normal match seconds in $((t3 - t2)) ms"

segurar_ate terminou Escape || falhar "Escape did not end the program"
status=0
wait "$PID" || status=$?
[ "$status" -eq 0 ] || falhar "exit status $status after Escape"

# The half-start sound and the crowd reached the sound device.
[ -s "$TMP/som.raw" ] || falhar "nothing was played"
fortes=$(od -An -v -tu2 -w2 "$TMP/som.raw" |
  awk 'NR == 1 { repouso = $1 } { d = $1 - repouso; if (d > 1000 || d < -1000) n++ } END { print n + 0 }')
[ "$fortes" -gt 1000 ] || falhar "only silence was played"
echo "window 800x700; processor ticks in 2 s paced: $pausado; match seconds gained in about 2 s: fast $rapido, both keys $normal; pause kept the clock at $em_pausa s"
