#!/usr/bin/env bash
# Every formation in the real program: a fixture made by make fixture's generator for
# each pair of shapes (home 4-4-2 against away 4-3-3, 3-5-2 against 5-3-2, 4-5-1
# against 3-4-3), played from a league folder of its own with -C. Each match is
# recorded headless with a pause just before the kick-off whistle and played back in
# the window at eight times its pace: the screen then holds that one frame, so what is
# looked at does not depend on how busy the machine is. A body stands on each of the
# places the game lines the two shapes up on (those under the pause picture are not
# seen), and the rest of the match, at full speed, ends with the headless result line,
# which names both formations. The kick-off screenshots are kept in the build tree.
set -euo pipefail
source "$(dirname "$0")/comum.sh"

preparar_teste "$@"
preparar_artefatos
registrar_caixas
ALVOS=$(realpath "$4")
GRAVAR_COM_PAUSA=$(realpath "$5")
GERAR_DADOS="$(dirname "$PARTIDA")/gerar_dados"
NOMES=("3-4-3" "4-4-2" "4-3-3" "3-5-2" "5-3-2" "4-5-1")
SEMENTE=6
APITO=1024             # the kick-off whistle: 16 s, in ticks of 1/64 s
# A minute of pause, 7.5 s at eight times the pace: the screenshot needs one look at the
# pause picture, and the test's C ends it then.
PAUSA=$((64 * 60))

# Pixels of the 25 x 25 square around (x, y) that differ between two pictures.
diferentes_em() {
  local r
  r=$(compare -metric AE -extract "25x25+$(($3 - 12))+$(($4 - 12))" "$1" "$2" null: 2>&1 || true)
  echo "${r%%.*}"
}

# Places of the 20 outfield players with no body in screenshot $1, against the bare
# pitch; "" when every place seen has its body. A body is drawn 25 px right of and below
# its place. The keepers (lines 0 and 11) wander in front of their goals; the pause
# picture covers (250, 300) to (550, 400). The count of places seen is in $VISTOS.
vazios() {
  local n=0 vazios="" x y cx cy
  VISTOS=0
  while read -r x y; do
    cx=$((x + 25)) cy=$((y + 25))
    if [ "$n" -ne 0 ] && [ "$n" -ne 11 ] &&
       ! { [ $((cx + 12)) -ge 250 ] && [ $((cx - 12)) -lt 550 ] && [ $((cy + 12)) -ge 300 ] && [ $((cy - 12)) -lt 400 ]; }; then
      VISTOS=$((VISTOS + 1))
      [ "$(diferentes_em "$1" "$TMP/campo.png" "$cx" "$cy")" -ge 100 ] || vazios+=" $n($x,$y)"
    fi
    n=$((n + 1))
  done < "$TMP/alvos.txt"
  echo "$vazios" > "$TMP/vazios.txt"
}

jogar() {
  local casa=$1 fora=$2 nome="${NOMES[$1]}_contra_${NOMES[$2]}" liga="$TMP/liga" esperada caixa status
  rm -rf "$liga" "$TMP"/caixas/*
  mkdir -p "$liga"
  cp -r data "$liga/data"
  # Two clubs by their codes (cod in times.txt), as make fixture takes them.
  (cd "$liga" && "$GERAR_DADOS" --fixture 4 18 "$casa" "$fora" > /dev/null)
  "$ALVOS" "$casa" "$fora" > "$TMP/alvos.txt"
  convert "$liga/data/texturas/InGame/back2.bmp" "$TMP/campo.png"
  esperada=$(cd "$liga" && "$GRAVAR_COM_PAUSA" "$TMP/saida.rec" "$SEMENTE" "$PAUSA" $((APITO - 4)))
  [[ "$esperada" == *'"formacao":'"$casa"'}'*'"formacao":'"$fora"'}'* ]] ||
    falhar "the fixture's formations $casa and $fora are not in the result line: $esperada"

  iniciar_partida -C "$liga" --rever "$TMP/saida.rec" --vezes 8
  esperar_pausa saida
  [ "$(relogio saida)" -eq 0 ] || falhar "the clock runs before the kick-off whistle"
  vazios "$TMP/saida.bmp"
  [ -z "$(cat "$TMP/vazios.txt")" ] ||
    falhar "home ${NOMES[$casa]} against away ${NOMES[$fora]}: no body at the kick-off on place(s)$(cat "$TMP/vazios.txt")"
  guardar_foto saida "$ARTEFATOS/formacao_${nome}_saida.png"

  # C ends the recorded pause and keypad plus, held with it into play, plays the rest at
  # full speed (a pause reads no keypad); both boxes closed as a user closes them.
  segurar_ate em_jogo c KP_Add || falhar "C and keypad plus did not end the pause"
  for n in 1 2; do
    caixa=$(janela_caixa)
    fechar_caixa "$caixa"
  done
  status=0
  wait "$PID" || status=$?
  PID=""
  [ "$status" -eq 0 ] || falhar "status $status: $(cat "$TMP/erros.txt")"
  [ "$(cat "$TMP/saida.txt")" = "$esperada" ] || falhar "home ${NOMES[$casa]} against away ${NOMES[$fora]}: the window's result line differs from the headless one:
window:   $(cat "$TMP/saida.txt")
headless: $esperada"
  echo "home ${NOMES[$casa]} against away ${NOMES[$fora]}: a body on each of the $VISTOS places seen at the kick-off; the headless result line"
}

jogar 1 2
jogar 3 4
jogar 5 0
