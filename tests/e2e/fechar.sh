#!/usr/bin/env bash
# The window's close button ends the program as Escape does, with status 0. With no
# window manager under Xvfb, the close request is sent the way one sends it: a
# WM_DELETE_WINDOW message to the window.
set -euo pipefail
PARTIDA=$(realpath "$1")
LER_TELA=$(realpath "$2")
source "$(dirname "$0")/comum.sh"
dentro_do_xvfb "$@"

TMP=$(mktemp -d)
trap 'kill "$PID" 2>/dev/null || true; rm -rf "$TMP"' EXIT
preparar_som
c++ -o "$TMP/pedir_fechamento" "$(dirname "$0")/pedir_fechamento.cpp" -lX11 ||
  falhar "cannot build the close request helper"

"$PARTIDA" 2> "$TMP/erros.txt" &
PID=$!
JANELA=$(esperar_janela "$PID")
esperar_relogio
kill -0 "$PID" 2>/dev/null || falhar "the program ended by itself"

"$TMP/pedir_fechamento" "$JANELA" || falhar "the window refused the close request"
esperar_fim "$PID" 5 || falhar "the close button did not end the program"
status=0
wait "$PID" || status=$?
[ "$status" -eq 0 ] || falhar "exit status $status after the close button: $(cat "$TMP/erros.txt")"
grep -q "X Error" "$TMP/erros.txt" && falhar "X error on closing: $(cat "$TMP/erros.txt")"
echo "the close button ended the program with status 0"
