#!/usr/bin/env bash
# The window's close button ends the program as Escape does, with status 0. With no
# window manager under Xvfb, the close request is sent the way one sends it: a
# WM_DELETE_WINDOW message to the window.
set -euo pipefail
source "$(dirname "$0")/comum.sh"

preparar_teste "$@"

iniciar_partida
esperar_relogio
kill -0 "$PID" 2>/dev/null || falhar "the program ended by itself"

"$PEDIR_FECHAMENTO" "$JANELA" || falhar "the window refused the close request"
esperar_fim "$PID" 30 || falhar "the close button did not end the program"
status=0
wait "$PID" || status=$?
[ "$status" -eq 0 ] || falhar "exit status $status after the close button: $(cat "$TMP/erros.txt")"
grep -q "X Error" "$TMP/erros.txt" && falhar "X error on closing: $(cat "$TMP/erros.txt")"

# A paused program can be left too: by the close button and by Escape.
for saida in fechar Escape; do
  iniciar_partida
  esperar_relogio
  segurar_ate pausado p || falhar "P did not pause"
  foto pausado
  sleep 1
  foto pausado2
  cmp -s "$TMP/pausado.bmp" "$TMP/pausado2.bmp" || falhar "the screen moved: the program is not paused"
  if [ "$saida" = fechar ]; then
    "$PEDIR_FECHAMENTO" "$JANELA" || falhar "the paused window refused the close request"
  else
    segurar_ate terminou Escape || falhar "Escape did not end a paused program"
  fi
  esperar_fim "$PID" 30 || falhar "$saida did not end a paused program"
  status=0
  wait "$PID" || status=$?
  [ "$status" -eq 0 ] || falhar "exit status $status after $saida in a pause"
done
echo "the close button ended the program with status 0, paused or not; so did Escape in a pause"
