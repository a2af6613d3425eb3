#!/usr/bin/env bash
# The managers' keys in the window: F2 changes the home side to 4-4-2 and Shift+F5 the away
# side to 5-3-2, each once however long it is held, and F7 brings a fresh man on for the
# home side's most tired. The window's line tells the orders (two formacao events, to their
# sides, and a substitution) and is another match than the one without them; the recording
# of it, played back headless, prints that very line. And a match steered through the
# library (a change of shape at 30', two substitutions at 60'), recorded there, plays back in
# the window to the library's line.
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
sleep 0.5
xdotool keydown F7
sleep 1
xdotool keyup F7

ate_o_apito_final
visto=$(cat "$TMP/saida.txt")

ordens=$(grep -o '"lado":"[a-z]*","tipo":"formacao","formacao":[0-9]' <<< "$visto" || true)
[ "$ordens" = '"lado":"mandante","tipo":"formacao","formacao":1
"lado":"visitante","tipo":"formacao","formacao":4' ] || falhar "the window's orders are not in its line: '$ordens'"
[ "$(grep -o '"lado":"mandante","tipo":"substituicao"' <<< "$visto" | wc -l)" -eq 1 ] ||
  falhar "F7 did not bring one man on: $visto"
[ "$visto" != "$sem_ordens" ] || falhar "the orders changed nothing of the match"

revisto=$("$PARTIDA" --sem-tela --rever "$TMP/ordens.rec") || falhar "the recording did not play back: status $?"
[ "$revisto" = "$visto" ] || falhar "the recording played back to another line:
recording: $revisto
window:    $visto"

# The library's match: the line as a dict, keys sorted, to set beside the window's.
ordenada() { python3 -c 'import json, sys; print(json.dumps(json.loads(sys.stdin.read()), sort_keys=True))'; }
da_biblioteca=$(python3 - "$TMP/biblioteca.rec" <<'PY'
import json, sys
import partida
liga = partida.Liga(".")
casa, fora = liga.escalar("GCB"), liga.escalar("EDO")
jogo = liga.partida("GCB", "EDO", semente=8)
jogo.gravar(sys.argv[1])
dadas = 0
while True:
    minuto = jogo.estado()["minuto"]
    if dadas == 0 and minuto >= 30:
        jogo.mudar_formacao(0, 1)
        dadas = 1
    elif dadas == 1 and minuto >= 60:
        jogo.substituir(0, 9, casa["jogadores"][10])
        jogo.substituir(1, 10, fora["goleiros"][1])
        dadas = 2
    if not jogo.avancar(1):
        break
print(json.dumps(jogo.resultado(), sort_keys=True))
PY
) || falhar "the library's match could not be recorded"
[ "$(grep -o '"tipo": "substituicao"' <<< "$da_biblioteca" | wc -l)" -eq 2 ] || falhar "the library's substitutions: $da_biblioteca"
iniciar_partida --rever "$TMP/biblioteca.rec" --rapido
ate_o_apito_final
na_janela=$(ordenada < "$TMP/saida.txt")
[ "$na_janela" = "$da_biblioteca" ] || falhar "the library's recording played in the window to another line:
library: $da_biblioteca
window:  $na_janela"
echo "seed $SEMENTE: F2, Shift+F5 and F7 each gave one order, told in the line; the recording plays it back;"
echo "the library's recording of its orders plays back in the window to its line"
