#!/usr/bin/env bash
# A window match ended from outside: SIGTERM, SIGINT and SIGHUP end it as Escape does, with
# status 0, a line that says it was left and where, and a recording that plays back to
# that line (status 3: no result); SIGTERM closes a message box that is open too. A
# SIGINT or SIGHUP the program was started ignoring stays ignored. A program killed outright
# leaves its temporary recording, which plays back up to its last flush.
set -euo pipefail
source "$(dirname "$0")/comum.sh"

preparar_teste "$@"
registrar_caixas

# Ends the program with signal $1; its status must be 0 and its line say "interrompida".
terminar_com() {
  kill -"$1" "$PID"
  esperar_fim "$PID" 30 || falhar "SIGNAL $1 did not end the program"
  status=0
  wait "$PID" || status=$?
  PID=""
  [ "$status" -eq 0 ] || falhar "exit status $status after SIG$1: $(cat "$TMP/erros.txt")"
  grep -q '"fim":{"motivo":"interrompida"' "$TMP/saida.txt" || falhar "after SIG$1 the line says: $(cat "$TMP/saida.txt")"
  grep -qi "segmentation\|abort" "$TMP/erros.txt" && falhar "after SIG$1: $(cat "$TMP/erros.txt")"
  return 0
}

# The recording $1 played back headless gives the window's line, with status 3.
rever_como_na_janela() {
  local status=0 linha
  linha=$("$PARTIDA" --sem-tela --rever "$1" 2> "$TMP/rever_erros.txt") || status=$?
  [ "$status" -eq 3 ] || falhar "$1 played back with status $status: $(cat "$TMP/rever_erros.txt")"
  [ "$linha" = "$(cat "$TMP/saida.txt")" ] || falhar "$1 played back to another line:
played back: $linha
window:      $(cat "$TMP/saida.txt")"
}

# A script's background job starts with SIGINT ignored; with job control on it does not,
# as when started from a terminal.
for sinal in TERM INT HUP; do
  set -m
  iniciar_partida --semente 3 --gravar "$TMP/$sinal.rec"
  set +m
  esperar_relogio
  terminar_com "$sinal"
  rever_como_na_janela "$TMP/$sinal.rec"
  grep -q "was left at" "$TMP/rever_erros.txt" || falhar "no word of the match being left: $(cat "$TMP/rever_erros.txt")"
done

# SIGTERM while the half-time box is open: the box closes and the program ends.
iniciar_partida --semente 3 --gravar "$TMP/caixa.rec" --rapido
janela_caixa > /dev/null
terminar_com TERM
[ -z "$(xdotool search --onlyvisible --classname '^xmessage$' 2>/dev/null)" ] || falhar "the box is still open"
rever_como_na_janela "$TMP/caixa.rec"

# Started with SIGINT ignored (a job in the background of a script), or SIGHUP (nohup):
# it stays ignored.
for sinal in INT HUP; do
  (trap '' "$sinal" && exec "$PARTIDA" --semente 3 > "$TMP/saida.txt" 2> "$TMP/erros.txt") &
  PID=$!
  JANELA=$(esperar_janela "$PID")
  esperar_relogio
  kill -"$sinal" "$PID"
  sleep 1
  kill -0 "$PID" 2>/dev/null || falhar "an ignored SIG$sinal ended the program: $(cat "$TMP/erros.txt")"
  terminar_com TERM
done

# Killed outright: the name asked for is never taken by a part of a recording; what was
# flushed is in the temporary file beside it, which plays, and the program that plays it
# says so.
iniciar_partida --semente 3 --gravar "$TMP/morto.rec"
esperar_relogio
sleep 5
kill -KILL "$PID"
wait "$PID" 2>/dev/null || true
PID=""
[ ! -e "$TMP/morto.rec" ] || falhar "a killed recording took the name asked for"
parcial=("$TMP"/morto.rec.gravando-*)
[ ${#parcial[@]} -eq 1 ] && [ -f "${parcial[0]}" ] || falhar "no one temporary file left: ${parcial[*]}"
status=0
linha=$("$PARTIDA" --sem-tela --rever "${parcial[0]}" 2> "$TMP/rever_erros.txt") || status=$?
[ "$status" -eq 3 ] || falhar "a killed recording played back with status $status: $(cat "$TMP/rever_erros.txt")"
grep -q "the program that made it was stopped there" "$TMP/rever_erros.txt" ||
  falhar "no word of the recording being cut short: $(cat "$TMP/rever_erros.txt")"
[[ "$linha" == *'"fim":{"motivo":"interrompida"'* ]] || falhar "the killed recording's line: $linha"
echo "SIGTERM, SIGINT and SIGHUP ended the match as Escape does, a box open too; an ignored SIGINT or SIGHUP stayed ignored; a killed recording played back to its last flush"
