#!/usr/bin/env bash
# The managers' keys in the window: F2 changes the home side to 4-4-2 and Shift+F5 the away
# side to 5-3-2, each once however long it is held. The window's line tells both orders
# (two formacao events, to their sides) and is another match than the one without them; the
# recording of it, played back headless, prints that very line.
set -euo pipefail
source "$(dirname "$0")/comum.sh"

preparar_teste "$@"
registrar_caixas
SEMENTE=${PARTIDA_SEMENTE:-6}

sem_ordens=$("$PARTIDA" --sem-tela --semente "$SEMENTE")
iniciar_partida --semente "$SEMENTE" --gravar "$TMP/ordens.rec"
esperar_relogio

# Held for a second each: many frames read them, the order is given once.
xdotool keydown F2
sleep 1
xdotool keyup F2
sleep 0.5
xdotool keydown Shift_L F5
sleep 1
xdotool keyup F5 Shift_L

ate_o_apito_final
visto=$(cat "$TMP/saida.txt")

ordens=$(grep -o '"lado":"[a-z]*","tipo":"formacao","formacao":[0-9]' <<< "$visto" || true)
[ "$ordens" = '"lado":"mandante","tipo":"formacao","formacao":1
"lado":"visitante","tipo":"formacao","formacao":4' ] || falhar "the window's orders are not in its line: '$ordens'"
[ "$visto" != "$sem_ordens" ] || falhar "the orders changed nothing of the match"

revisto=$("$PARTIDA" --sem-tela --rever "$TMP/ordens.rec") || falhar "the recording did not play back: status $?"
[ "$revisto" = "$visto" ] || falhar "the recording played back to another line:
recording: $revisto
window:    $visto"
echo "seed $SEMENTE: F2 and Shift+F5 each gave one order, told in the line; the recording plays it back"
