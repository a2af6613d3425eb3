#!/usr/bin/env bash
# Every formation in the real program: a fixture made by make fixture's generator for
# each pair of shapes (home 4-4-2 against away 4-3-3, 3-5-2 against 5-3-2, 4-5-1
# against 3-4-3), played from a league folder of its own with -C. At the kick-off a
# body stands on each of the 20 places the game lines the two shapes' outfield up on; the
# screenshots at the kick-off and in open play are kept in the build tree.
set -euo pipefail
source "$(dirname "$0")/comum.sh"

preparar_teste "$@"
preparar_artefatos
ALVOS=$(realpath "$4")
GERAR_DADOS="$(dirname "$PARTIDA")/gerar_dados"
NOMES=("3-4-3" "4-4-2" "4-3-3" "3-5-2" "5-3-2" "4-5-1")

# Pixels of the 25 x 25 square around (x, y) that differ between two screenshots: a
# body a step or two short of its place (frames come slower at start-up on a busy
# machine) still covers most of it. The comparisons run at the lowest priority: twenty
# of them a look, at the program's priority, took the frames its players walk on by.
diferentes_em() {
  local r
  r=$(nice -n 19 compare -metric AE -extract "25x25+$(($3 - 12))+$(($4 - 12))" "$TMP/$1.png" "$TMP/$2.png" null: 2>&1 || true)
  echo "${r%%.*}"
}

# Places of the 20 outfield players not covered in screenshot $1, against the bare
# pitch of screenshot $2; "" when every place has its body. A body is drawn 25 px right
# of and below its place. The keepers (lines 0 and 11) wander in front of their goals.
vazios() {
  local n=0 vazios="" x y
  while read -r x y; do
    if [ "$n" -ne 0 ] && [ "$n" -ne 11 ]; then
      [ "$(diferentes_em "$1" "$2" $((x + 25)) $((y + 25)))" -ge 100 ] || vazios+=" $n($x,$y)"
    fi
    n=$((n + 1))
  done < "$TMP/alvos.txt"
  echo "$vazios"
}

jogar() {
  local casa=$1 fora=$2 nome="${NOMES[$1]}_contra_${NOMES[$2]}"
  rm -rf "$TMP/liga"
  mkdir -p "$TMP/liga"
  cp -r data "$TMP/liga/data"
  (cd "$TMP/liga" && "$GERAR_DADOS" --fixture 3 17 "$casa" "$fora" > /dev/null)
  grep -q "^$casa $fora\$" <(sed -n 2p "$TMP/liga/data/config/lista.txt" | tr -s ' \t' '  ' | sed 's/^ *//; s/ *$//') ||
    falhar "the fixture does not name formations $casa and $fora"
  "$ALVOS" "$casa" "$fora" > "$TMP/alvos.txt"

  iniciar_partida -C "$TMP/liga"
  sleep 1
  foto campo  # the players stand at the top corners: the pitch bare
  # The bodies walk on until the kick-off whistle, 16 s after start-up; the clock
  # stands at 00:00 until then. Look from 11 s on until every place has its body.
  sleep 10
  local faltam="not looked at"
  for _ in $(seq 1 16); do
    foto_com_relogio saida
    [ "$(relogio saida)" -eq 0 ] || break
    faltam=$(vazios saida campo)
    [ -z "$faltam" ] && break
    sleep 0.5
  done
  [ -z "$faltam" ] || falhar "home ${NOMES[$casa]} against away ${NOMES[$fora]}: no body at the kick-off on place(s)$faltam"
  cp "$TMP/saida.png" "$ARTEFATOS/formacao_${nome}_saida.png"

  # Open play: the shapes move with the ball.
  sleep 20
  foto_com_relogio jogo
  [ "$(relogio jogo)" -gt 0 ] || falhar "the clock has not started"
  cp "$TMP/jogo.png" "$ARTEFATOS/formacao_${nome}_jogo.png"
  segurar Escape
  wait "$PID" || true
  PID=""
  echo "home ${NOMES[$casa]} against away ${NOMES[$fora]}: every place taken at the kick-off"
}

jogar 1 2
jogar 3 4
jogar 5 0
