#!/usr/bin/env bash
# The match a user watches is the match the engine computes: a window match played live
# at normal pace, its frames made slow on purpose (the process stopped half of every
# tenth of a second, then once for a second and a half), paused and resumed, a replay
# asked for with R, then fast mode to the end, both boxes closed with Return, prints the
# headless line of its seed byte for byte; its recording played back headless prints it
# too. Nothing here depends on how busy the machine is: the game's time moves a tick a
# frame whatever the pace, so only how long it takes does.
set -euo pipefail
source "$(dirname "$0")/comum.sh"

preparar_teste "$@"
registrar_caixas
SEMENTE=${PARTIDA_SEMENTE:-6}

esperada=$("$PARTIDA" --sem-tela --semente "$SEMENTE")
iniciar_partida --semente "$SEMENTE" --gravar "$TMP/ao_vivo.rec"
esperar_relogio

# A slow machine: the program runs only half the time, then stalls once.
for _ in $(seq 1 60); do
  kill -STOP "$PID"
  sleep 0.05
  kill -CONT "$PID"
  sleep 0.05
done
kill -STOP "$PID"
sleep 1.5
kill -CONT "$PID"
kill -0 "$PID" 2>/dev/null || falhar "the program ended while slowed: $(cat "$TMP/erros.txt")"

segurar_ate pausado p || falhar "P did not pause"
sleep 1
segurar_ate em_jogo c || falhar "C did not resume"
segurar r
sleep 2

ate_o_apito_final
[ "$(texto_caixa 1)" = "Fim do Primeiro Tempo" ] || falhar "the first box said '$(texto_caixa 1)'"
visto=$(cat "$TMP/saida.txt")
[ "$visto" = "$esperada" ] || falhar "the window's line differs from the headless one:
window:   $visto
headless: $esperada"

revisto=$("$PARTIDA" --sem-tela --rever "$TMP/ao_vivo.rec") || falhar "the recording did not play back: status $?"
[ "$revisto" = "$esperada" ] || falhar "the recording played back to another line:
recording: $revisto
headless:  $esperada"
echo "seed $SEMENTE: slowed, stalled, paused, replayed and fast, the window's line is the headless one; so is its recording's"
