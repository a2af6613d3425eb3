#!/usr/bin/env bash
# One whole match of the real program with the generated data, as a user sees it: the
# kick-off, the half-time box closed with a key, the second half, a goal's commentary
# when a goal comes and its replay, and the result box, whose score is the one on the
# panel; closing it ends the program with status 0. Screenshots are kept in the build tree.
# The match is seed 6 recorded headless and played in the window at twice its pace: what
# is played cannot depend on how busy the machine is (a starved program once walked its
# players on too slowly or switched its replays off), only when the screen is looked at.
set -euo pipefail
export LC_ALL=C  # club names are Latin-1: one byte, one character
source "$(dirname "$0")/comum.sh"

preparar_teste "$@"
DADOS=$PWD/data
preparar_artefatos
# Nothing stale from an earlier run: screenshots, and the log of every look at the screen.
rm -f "$ARTEFATOS"/partida_*.png "$ARTEFATOS/gol.png" "$ARTEFATOS/partida_narracao.txt"
# On failure the last look at the screen is kept too.
trap 's=$?; [ $s -eq 0 ] || cp "$TMP/tela.png" "$ARTEFATOS/partida_falha.png" 2>/dev/null || true
      encerrar_teste' EXIT
registrar_caixas

guardar() { cp "$TMP/$1.png" "$ARTEFATOS/$2.png"; }
periodo() { ler "$1" 645 65 14 | sed 's/ *$//'; }
mmss() { printf '%02d:%02d' $(($1 / 60)) $(($1 % 60)); }
agora_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
VEZES=2  # the recording's pace: every span of the match below is in real seconds / VEZES

# One look at the screen: screenshot "tela", its clock in match seconds (empty where it
# cannot be read, as in a replay), its commentary line, and whether the replay badge is
# on it. A replay shows its badge for seconds: a look with the badge after one without
# starts a new replay.
REPLAYS=0
SELO=0
olhar() {
  local antes=$SELO
  foto tela
  RELOGIO=$(ler_relogio tela)
  NARRACAO=$(ler_narracao tela)
  SELO=$(ler_figura tela 40 100 "$DADOS"/texturas/InGame/r{1,2,3,4,5,6}.bmp)
  if [ "$SELO" != 0 ] && [ "$antes" = 0 ]; then
    REPLAYS=$((REPLAYS + 1))
    [ "$REPLAYS" -gt 1 ] || guardar tela partida_replay
  fi
  local marca=""
  [ "$SELO" = 0 ] || marca=" [replay]"
  echo "$((SECONDS - INICIO)) s ${RELOGIO:+$(mmss "$RELOGIO")} $NARRACAO$marca" >> "$ARTEFATOS/partida_narracao.txt"
}

# A goal is celebrated for about 5 s with its line, then replayed: sightings less than
# 15 s apart are the same goal.
GOLS_VISTOS=()
ULTIMO_GOL=-100
ver_gol() {
  [[ "$NARRACAO" =~ ^(.+)\ eh\ Gooooooolllll!!!!!$ ]] || return 0
  if [ ${#GOLS_VISTOS[@]} -eq 0 ]; then
    guardar tela gol
    guardar tela partida_gol
  fi
  if [ $((SECONDS - ULTIMO_GOL)) -gt 15 ]; then
    GOLS_VISTOS+=("${BASH_REMATCH[1]} (${RELOGIO:+$(mmss "$RELOGIO")})")
  fi
  ULTIMO_GOL=$SECONDS
}

# Looks at the screen about once a second until message box $1 opens, for at most
# $2 s since start-up; a goal seen on the way is kept, and so is the screen mid-half.
MEIO=""
jogar_ate_caixa() {
  local caixa=$1 limite=$2 t0 espera
  while [ "$(caixas_abertas)" -lt "$caixa" ]; do
    kill -0 "$PID" 2>/dev/null || falhar "the program ended before message box $caixa: $(cat "$TMP/erros.txt")"
    [ $((SECONDS - INICIO)) -le "$limite" ] || falhar "no message box $caixa after $limite s"
    t0=$(agora_ms)
    olhar
    ver_gol
    if [ -z "$MEIO" ] && [ "$caixa" -eq 1 ] && [ -n "$RELOGIO" ] && [ "$RELOGIO" -ge 1350 ]; then
      guardar tela partida_meio_do_primeiro_tempo
      MEIO=$RELOGIO
    fi
    espera=$((1000 / VEZES - ($(agora_ms) - t0)))
    if [ "$espera" -gt 0 ]; then sleep "0.$(printf '%03d' "$espera")"; fi
  done
}

"$PARTIDA" --sem-tela --semente 6 --gravar "$TMP/seis.rec" > "$TMP/esperada.txt"
INICIO=$SECONDS
# Seed 6 scores goals.
iniciar_partida --rever "$TMP/seis.rec" --vezes "$VEZES"

# Kick-off: the line that starts the match shows for 2 s, 16 s after start-up.
until olhar; [ "$NARRACAO" = "E Comeca o Jogo!!!" ]; do
  [ -z "$RELOGIO" ] || [ "$RELOGIO" -le 60 ] || falhar "the clock reads $(mmss "$RELOGIO") and the kick-off line never showed"
  [ $((SECONDS - INICIO)) -le 40 ] || falhar "no kick-off line 40 s after start-up"
  kill -0 "$PID" 2>/dev/null || falhar "the program ended before the kick-off"
done
guardar tela partida_inicio
INICIO_JOGO=$((SECONDS - INICIO))
[ "$(periodo tela)" = "Primeiro Tempo" ] || falhar "the half reads '$(periodo tela)' at the kick-off"

# Half time: 45 match minutes at 20 match seconds a second after the 16 s sequence,
# then the referee waits for the ball in the middle zone.
jogar_ate_caixa 1 400
INTERVALO=$((SECONDS - INICIO))
[ -n "$MEIO" ] || falhar "no screenshot of the clock past 22:30 in the first half"
[ "$INTERVALO" -ge $((150 / VEZES)) ] || falhar "half time after only $INTERVALO s"
[ "$(texto_caixa 1)" = "Fim do Primeiro Tempo" ] || falhar "first box: '$(texto_caixa 1)'"
CAIXA=$(janela_caixa)
import -window root "$TMP/intervalo.png"
guardar intervalo partida_intervalo
# The user takes a while to close the box; the time it stands open is not the second
# half's (checked below).
sleep 10
fechar_caixa "$CAIXA"
FECHADA=$(agora_ms)

# The second half: through a new kick-off sequence the clock reads 45:00 and the half
# "Segundo Tempo" (the players walking on pass over the top strip, hiding it at times).
relogio_visto="" periodo_visto=""
for _ in $(seq 1 30); do
  olhar
  if [ "$RELOGIO" = 2700 ]; then relogio_visto=1; fi
  if [ "$(periodo tela)" = "Segundo Tempo" ]; then periodo_visto=1; fi
  [ -n "$relogio_visto" ] && [ -n "$periodo_visto" ] && break
  sleep 0.3
done
[ -n "$relogio_visto" ] || falhar "the clock never read 45:00 after half time"
[ -n "$periodo_visto" ] || falhar "the half never read 'Segundo Tempo' after half time"
# The 16 s kick-off sequence of the second half starts when the box closes: it still
# holds the clock 8 to 13 s of the match later.
leituras=""
while [ $(($(agora_ms) - FECHADA)) -lt $((8000 / VEZES)) ]; do sleep 0.2; done
while [ $(($(agora_ms) - FECHADA)) -lt $((13000 / VEZES)) ]; do
  olhar
  [ -n "$RELOGIO" ] && leituras="$leituras $RELOGIO"
  sleep 0.2
done
[ -n "$leituras" ] || falhar "no clock reading 8 to 13 s after half time"
for r in $leituras; do
  [ "$r" = 2700 ] || falhar "the clock read $(mmss "$r") within the second half's kick-off sequence"
done
jogar_ate_caixa 2 800
FIM=$((SECONDS - INICIO))

# Full time: the box's score line names both clubs as the header does, and its score is
# the one the panel's digits show.
IFS=$'\n' read -r -d '' linha1 linha2 linha3 < <(texto_caixa 2; printf '\0') || true
[ "$linha1" = "Fim de Jogo!" ] || falhar "result box starts with '$linha1'"
[ "$linha2" = "Resultado Final:" ] || falhar "result box second line '$linha2'"
[[ "$linha3" =~ ^(.+)\ ([0-9]+)x([0-9]+)\ (.+)$ ]] || falhar "no score line in the result box: '$linha3'"
casa=${BASH_REMATCH[1]} gols1=${BASH_REMATCH[2]} gols2=${BASH_REMATCH[3]} fora=${BASH_REMATCH[4]}
foto final
import -window root "$TMP/resultado.png"
guardar resultado partida_resultado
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

# Goals are told on the commentary line while they are celebrated.
if [ ${#GOLS_VISTOS[@]} -eq 0 ]; then
  [ $((gols1 + gols2)) -eq 0 ] || falhar "$((gols1 + gols2)) goals scored, none seen on the commentary line"
  echo "note: no goal in this match; no goal screenshot"
fi
# Goals are replayed, with the badge on the screen, and nothing else is: the user pressed
# no R. A goal whose attack began before the ring last went round is shown from the wrap
# on, which can be shorter than the one-second looks; so a match of two goals or more
# must show at least two replays (a replay guard that fires after the first one shows
# one), and never more than its goals. The headless tests count every goal's replay.
gols=$((gols1 + gols2))
[ "$REPLAYS" -le "$gols" ] || falhar "$gols goals scored, $REPLAYS replays seen"
if [ "$gols" -ge 2 ]; then
  [ "$REPLAYS" -ge 2 ] || falhar "$gols goals scored, $REPLAYS replays seen"
elif [ "$gols" -eq 1 ]; then
  [ "$REPLAYS" -eq 1 ] || echo "note: the one goal's replay was not seen (shorter than a look?)"
fi
echo "match: $casa $gols1 x $gols2 $fora (panel digits $d1 - $d2), $REPLAYS replays seen"
echo "goals seen on the commentary line: ${#GOLS_VISTOS[@]}${GOLS_VISTOS[*]:+: $(printf '%s; ' "${GOLS_VISTOS[@]}")}"
echo "kick-off line at $INICIO_JOGO s, half-time box at $INTERVALO s, result box at $FIM s, program ended at $TOTAL s"
echo "result line: $(cat "$TMP/saida.txt")"
echo "screenshots in $ARTEFATOS: $(cd "$ARTEFATOS" && ls partida_*.png gol.png 2>/dev/null | tr '\n' ' ')"
