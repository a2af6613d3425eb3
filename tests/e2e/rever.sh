#!/usr/bin/env bash
# The window program and the headless engine are one game: a match recorded headless
# (every frame one tick) and played with --rever --rapido in the real window, as fast as
# it draws, gives the headless result line byte for byte, with both boxes shown and
# closed as a user closes them and the sounds played. The same on any machine under any
# load: nothing here depends on the real clock but how long it takes.
set -euo pipefail
source "$(dirname "$0")/comum.sh"

preparar_teste "$@"
registrar_caixas

LIGA=$PWD
mkdir "$TMP/longe"
for semente in 6 11; do
  rm -f "$TMP"/caixas/*
  liga=() arquivo="$TMP/m$semente.rec"
  # Seed 11 from a folder of the user's, the league named relative to it with -C: the
  # recording is his file, in that folder, and the pictures and sounds are the league's.
  if [ "$semente" -eq 11 ]; then
    cd "$TMP/longe"
    liga=(-C "$(realpath --relative-to=. "$LIGA")") arquivo=m11.rec
  fi
  esperada=$("$PARTIDA" "${liga[@]}" --sem-tela --semente "$semente" --gravar "$arquivo")
  inicio=$(date +%s%N)
  iniciar_partida "${liga[@]}" --rever "$arquivo" --rapido
  for n in 1 2; do
    caixa=$(janela_caixa)
    fechar_caixa "$caixa"
    [ "$(caixas_abertas)" -eq "$n" ] || falhar "seed $semente: $(caixas_abertas) boxes where $n were shown"
  done
  status=0
  for _ in $(seq 1 100); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
  wait "$PID" || status=$?
  PID=""
  segundos=$((($(date +%s%N) - inicio) / 1000000000))
  [ "$status" -eq 0 ] || falhar "seed $semente: status $status: $(cat "$TMP/erros.txt")"
  [ "$(texto_caixa 1)" = "Fim do Primeiro Tempo" ] || falhar "seed $semente: the first box said '$(texto_caixa 1)'"
  [[ "$(texto_caixa 2)" == "Fim de Jogo!"* ]] || falhar "seed $semente: the second box said '$(texto_caixa 2)'"
  visto=$(cat "$TMP/saida.txt")
  [ "$visto" = "$esperada" ] || falhar "seed $semente: the window's result line differs from the headless one:
window:   $visto
headless: $esperada"
  ! grep -q "stand-in\|cannot load" "$TMP/erros.txt" || falhar "seed $semente: $(cat "$TMP/erros.txt")"
  [ -f "$TMP/longe/m11.rec" ] || [ "$semente" -ne 11 ] || falhar "the recording is not in the folder it was asked in"
  cd "$LIGA"
  echo "seed $semente: the whole match in the window in ${segundos} s, the headless result line byte for byte"
done

# The match's sounds reached the sound device.
[ "$(sons_fortes "$TMP/som.raw" 0 10000000)" -gt 1000 ] || falhar "only silence was played"
