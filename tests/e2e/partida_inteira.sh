#!/usr/bin/env bash
# One whole match of the real program with the generated data, as a user sees it: the
# kick-off, the half-time box closed with a key, the second half, each goal's commentary
# and its replay, and the result box, whose score is the one on the panel; closing it ends
# the program with status 0. Screenshots are kept in the build tree.
# The match is seed 6 recorded headless and played in the window at four times its pace, with
# pauses recorded at the moments to be read (each half's kick-off line, each goal's line, a
# frame mid first half, two frames of the second half's kick-off sequence): the screen holds
# each until the test has read it and pressed C. What is played and what is read cannot
# depend on how busy the machine is, only how long the test takes.
set -euo pipefail
export LC_ALL=C  # club names are Latin-1: one byte, one character
source "$(dirname "$0")/comum.sh"

preparar_teste "$@"
GRAVAR_COM_PAUSA=$(realpath "$5")
DADOS=$PWD/data
preparar_artefatos
# Nothing stale from an earlier run: screenshots, and the log of every look at the screen.
rm -f "$ARTEFATOS"/partida_*.png "$ARTEFATOS/gol.png" "$ARTEFATOS/partida_narracao.txt"
# On failure the last look at the screen is kept too.
trap 's=$?; [ $s -eq 0 ] || guardar_foto tela "$ARTEFATOS/partida_falha.png" 2>/dev/null || true
      encerrar_teste' EXIT
registrar_caixas

guardar() { guardar_foto "$1" "$ARTEFATOS/$2.png"; }
periodo() { ler "$1" 645 65 14 | sed 's/ *$//'; }
mmss() { printf '%02d:%02d' $(($1 / 60)) $(($1 % 60)); }
VEZES=4  # the recording's pace

# One look at the screen: screenshot "tela", its clock in match seconds (empty where it
# cannot be read, as in a replay), whether the replay badge is on it and whether the
# pause picture is, and in a pause its commentary line (read only there: reading a line
# takes a few conversions of the picture, and the looks between pauses only count the
# replays). A replay shows its badge for seconds: a look with the badge after one
# without starts a new replay.
REPLAYS=0
SELO=0
olhar() {
  local antes=$SELO
  foto tela
  RELOGIO=$(ler_relogio tela)
  SELO=$(ler_figura tela 40 100 "$DADOS"/texturas/InGame/r{1,2,3,4,5,6}.bmp)
  PAUSADO=$(ler_figura tela 250 300 "$FIGURA_PAUSA")
  NARRACAO=""
  [ "$PAUSADO" = 0 ] || NARRACAO=$(ler_narracao tela)
  if [ "$SELO" != 0 ] && [ "$antes" = 0 ]; then
    REPLAYS=$((REPLAYS + 1))
    [ "$REPLAYS" -gt 1 ] || guardar tela partida_replay
  fi
  local marca=""
  [ "$SELO" = 0 ] || marca=" [replay]"
  [ "$PAUSADO" = 0 ] || marca=" [pause]"
  echo "$((SECONDS - INICIO)) s ${RELOGIO:+$(mmss "$RELOGIO")} $NARRACAO$marca" >> "$ARTEFATOS/partida_narracao.txt"
}

# C held until the recorded pause is over: the match goes on.
retomar() {
  xdotool keydown c
  local n=0
  while pausado tela_retomada; do
    n=$((n + 1))
    [ "$n" -le 100 ] || falhar "C did not end the recorded pause"
    kill -0 "$PID" 2>/dev/null || falhar "the program ended in a pause: $(cat "$TMP/erros.txt")"
    sleep 0.1
  done
  xdotool keyup c
}

# What each recorded pause holds, in the order they come.
INICIO_JOGO="" MEIO="" SEGUNDO_TEMPO=0 RELOGIOS_DA_SAIDA=""
GOLS_VISTOS=()
ver_pausa() {
  if [ -z "$INICIO_JOGO" ]; then
    # The first: the kick-off line, 16 s after start-up, the clock not yet running.
    [ "$NARRACAO" = "E Comeca o Jogo!!!" ] || falhar "the first pause holds '$NARRACAO', not the kick-off line"
    [ "$(periodo tela)" = "Primeiro Tempo" ] || falhar "the half reads '$(periodo tela)' at the kick-off"
    [ -n "$RELOGIO" ] && [ "$RELOGIO" -le 60 ] || falhar "the clock reads '$RELOGIO' at the kick-off line"
    guardar tela partida_inicio
    INICIO_JOGO=$((SECONDS - INICIO))
  elif [[ "$NARRACAO" =~ ^(.+)\ eh\ Gooooooolllll!!!!!$ ]]; then
    [ ${#GOLS_VISTOS[@]} -gt 0 ] || { guardar tela gol; guardar tela partida_gol; }
    GOLS_VISTOS+=("${BASH_REMATCH[1]} (${RELOGIO:+$(mmss "$RELOGIO")})")
  elif [[ "$NARRACAO" == "E Comeca o Segundo Tempo"* ]]; then
    :  # the second half's kick-off line, after its sequence
  elif [ "$(caixas_abertas)" -eq 1 ]; then
    # Within the second half's kick-off sequence: the clock holds 45:00, the half is the
    # second (the players walking on pass over the top strip, hiding it at times).
    RELOGIOS_DA_SAIDA+=" ${RELOGIO:-?}"
    if [ "$(periodo tela)" = "Segundo Tempo" ]; then SEGUNDO_TEMPO=1; fi
  fi
  if [ -z "$MEIO" ] && [ "$(caixas_abertas)" -eq 0 ] && [ -n "$RELOGIO" ] && [ "$RELOGIO" -ge 1350 ]; then
    guardar tela partida_meio_do_primeiro_tempo
    MEIO=$RELOGIO
  fi
}

# Looks at the screen until message box $1 opens, for at most $2 s since start-up: each
# recorded pause is read and ended; between them the looks count the replays.
jogar_ate_caixa() {
  local caixa=$1 limite=$2
  while [ "$(caixas_abertas)" -lt "$caixa" ]; do
    kill -0 "$PID" 2>/dev/null || falhar "the program ended before message box $caixa: $(cat "$TMP/erros.txt")"
    [ $((SECONDS - INICIO)) -le "$limite" ] || falhar "no message box $caixa after $limite s"
    olhar
    if [ "$PAUSADO" = 1 ]; then
      ver_pausa
      retomar
    else
      sleep 0.2
    fi
  done
}

"$GRAVAR_COM_PAUSA" "$TMP/seis.rec" 6 $((64 * 600)) saida gols intervalo 5600 > "$TMP/esperada.txt"
cmp -s "$TMP/esperada.txt" <("$PARTIDA" --sem-tela --semente 6) || falhar "the pauses changed the recorded match"
INICIO=$SECONDS
# Seed 6 scores goals.
iniciar_partida --rever "$TMP/seis.rec" --vezes "$VEZES"

# Half time: 45 match minutes at 20 match seconds a second after the 16 s sequence,
# then the referee waits for the ball in the middle zone.
jogar_ate_caixa 1 400
INTERVALO=$((SECONDS - INICIO))
[ -n "$INICIO_JOGO" ] || falhar "no kick-off line before half time"
[ -n "$MEIO" ] || falhar "no screenshot of the clock past 22:30 in the first half"
[ "$INTERVALO" -ge $((150 / VEZES)) ] || falhar "half time after only $INTERVALO s"
[ "$(texto_caixa 1)" = "Fim do Primeiro Tempo" ] || falhar "first box: '$(texto_caixa 1)'"
CAIXA=$(janela_caixa)
import -window root "$ARTEFATOS/partida_intervalo.png"
# The user takes a while to close the box; the time it stands open is not the second
# half's: its kick-off sequence starts when the box closes (the two frames read below).
sleep 10
fechar_caixa "$CAIXA"
jogar_ate_caixa 2 800
FIM=$((SECONDS - INICIO))
[ "$RELOGIOS_DA_SAIDA" = " 2700 2700" ] ||
  falhar "the clock read$RELOGIOS_DA_SAIDA 8 and 12 s into the second half's kick-off sequence, not 45:00"
[ "$SEGUNDO_TEMPO" = 1 ] || falhar "the half never read 'Segundo Tempo' in the second half's kick-off sequence"

# Full time: the box's score line names both clubs as the header does, and its score is
# the one the panel's digits show.
IFS=$'\n' read -r -d '' linha1 linha2 linha3 < <(texto_caixa 2; printf '\0') || true
[ "$linha1" = "Fim de Jogo!" ] || falhar "result box starts with '$linha1'"
[ "$linha2" = "Resultado Final:" ] || falhar "result box second line '$linha2'"
[[ "$linha3" =~ ^(.+)\ ([0-9]+)x([0-9]+)\ (.+)$ ]] || falhar "no score line in the result box: '$linha3'"
casa=${BASH_REMATCH[1]} gols1=${BASH_REMATCH[2]} gols2=${BASH_REMATCH[3]} fora=${BASH_REMATCH[4]}
foto final
import -window root "$ARTEFATOS/partida_resultado.png"
# Letters the screen font lacks read as '?': any one character there.
nome_casa=$(ler_em_volta final 260 70)
nome_fora=$(ler_em_volta final 555 70)
[[ -n "$nome_casa" && "$casa" == $nome_casa ]] || falhar "home club '$casa' in the box, '$nome_casa' on the screen"
[[ -n "$nome_fora" && "$fora" == $nome_fora ]] || falhar "away club '$fora' in the box, '$nome_fora' on the screen"
placar() { [ "$1" -le 9 ] && echo "$1" || echo "-"; }
d1=$(digito_placar final 310)
d2=$(digito_placar final 435)
[ "$d1" = "$(placar "$gols1")" ] && [ "$d2" = "$(placar "$gols2")" ] ||
  falhar "the box says ${gols1}x${gols2}, the panel shows $d1 - $d2"

CAIXA=$(janela_caixa)
fechar_caixa "$CAIXA"
esperar_fim "$PID" 10 || falhar "the program is still running after the result box"
status=0
wait "$PID" || status=$?
[ "$status" -eq 0 ] || falhar "exit status $status after the result box: $(cat "$TMP/erros.txt")"
TOTAL=$((SECONDS - INICIO))
# The result line printed at full time tells the same score.
grep -q "\"placar\":\[$gols1,$gols2\]" "$TMP/saida.txt" ||
  falhar "the box says ${gols1}x${gols2}, the result line: $(cat "$TMP/saida.txt")"
cmp -s "$TMP/saida.txt" "$TMP/esperada.txt" || falhar "the window's result line is not the headless one"

# The crowd and the whistles reached the sound device all match long.
for parte in 10 35 65 90; do
  fortes=$(sons_fortes "$TMP/som.raw" "$parte" 1000000)
  [ "$fortes" -gt 1000 ] || falhar "only silence was played $parte % into the match ($fortes loud samples)"
done

# Each goal is told on the commentary line while it is celebrated (a pause held each).
gols=$((gols1 + gols2))
[ ${#GOLS_VISTOS[@]} -eq "$gols" ] || falhar "$gols goals scored, ${#GOLS_VISTOS[@]} seen on the commentary line"
[ "$gols" -gt 0 ] || echo "note: no goal in this match; no goal screenshot"
# Goals are replayed, with the badge on the screen, and nothing else is: the user pressed
# no R. A goal whose attack began before the ring last went round is shown from the wrap
# on, which can be shorter than a look; so a match of two goals or more must show at
# least two replays, and never more than its goals. A machine too busy to draw 40 frames
# a second switches replays off, and the program says so: then none need be seen.
[ "$REPLAYS" -le "$gols" ] || falhar "$gols goals scored, $REPLAYS replays seen"
if grep -q "replays were switched off" "$TMP/erros.txt"; then
  echo "note: this machine was too busy to draw the replays, and the program said so; $REPLAYS seen"
elif [ "$gols" -ge 2 ]; then
  [ "$REPLAYS" -ge 2 ] || falhar "$gols goals scored, $REPLAYS replays seen"
elif [ "$gols" -eq 1 ]; then
  [ "$REPLAYS" -eq 1 ] || echo "note: the one goal's replay was not seen (shorter than a look?)"
fi
echo "match: $casa $gols1 x $gols2 $fora (panel digits $d1 - $d2), $REPLAYS replays seen"
echo "goals seen on the commentary line: ${#GOLS_VISTOS[@]}${GOLS_VISTOS[*]:+: $(printf '%s; ' "${GOLS_VISTOS[@]}")}"
echo "kick-off line at $INICIO_JOGO s, half-time box at $INTERVALO s, result box at $FIM s, program ended at $TOTAL s"
echo "result line: $(cat "$TMP/saida.txt")"
echo "screenshots in $ARTEFATOS: $(cd "$ARTEFATOS" && ls partida_*.png gol.png 2>/dev/null | tr '\n' ' ')"
