#!/usr/bin/env bash
# The program's command line, without a window: usage, refusals, the headless match
# and its result line, the same seed giving the same match.
set -euo pipefail
PARTIDA=$(realpath "$1")
source "$(dirname "$0")/comum.sh"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT

"$PARTIDA" --help > /tmp/partida_ajuda.$$ || falhar "--help did not exit 0"
grep -q '^usage: partida' /tmp/partida_ajuda.$$ || falhar "--help printed no usage"
grep -q 'Exit status' /tmp/partida_ajuda.$$ || falhar "--help says nothing of the exit statuses"
rm -f /tmp/partida_ajuda.$$

[ "$("$PARTIDA" -h)" = "$("$PARTIDA" --help)" ] || falhar "-h is not --help"
[ "$("$PARTIDA" --version)" = "partida 1.0.0" ] || falhar "--version printed '$("$PARTIDA" --version)'"

# A mistake is said in one line, with where to look, status 2.
while IFS='|' read -r errado motivo; do
  status=0
  saida=$(eval "\"\$PARTIDA\" $errado" 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 2 ] && [ "$saida" = "partida: $motivo
Try 'partida --help' for more information." ] || falhar "'$errado': status $status, '$saida'"
done <<'CASOS'
--bogus|unknown option '--bogus'
--semente|option '--semente' needs a value
--semente x|--semente takes a whole number from 0 to 4294967295, not 'x'
--semente -3|--semente takes a whole number from 0 to 4294967295, not '-3'
--semente ' -18446744073709551610'|--semente takes a whole number from 0 to 4294967295, not ' -18446744073709551610'
--semente +6|--semente takes a whole number from 0 to 4294967295, not '+6'
--sem-tela=sim|option '--sem-tela' takes no value
--temporada --processos=xyz|option '--processos' takes no value
-C|option '-C' needs a value
--gravar=|--gravar takes a file
--do-menu --sem-tela|--do-menu goes with the match in the window, as the menu entry starts it
--temporada --do-menu|--do-menu goes with the match in the window, as the menu entry starts it
CASOS
# Without --semente the seed drawn is said at once, and the result line plays it.
linha=$("$PARTIDA" --sem-tela 2> "$T/semente")
[[ "$(cat "$T/semente")" =~ ^partida:\ seed\ ([0-9]+)\ \(--semente\ ([0-9]+)\ plays\ it\ again\)$ ]] &&
  [ "${BASH_REMATCH[1]}" = "${BASH_REMATCH[2]}" ] && [[ "$linha" == "{\"semente\":${BASH_REMATCH[1]},"* ]] ||
  falhar "the seed drawn was not said: '$(cat "$T/semente")', $linha"
# A long option's value after '=' is the same option.
[ "$("$PARTIDA" --sem-tela --semente=6)" = "$("$PARTIDA" --sem-tela --semente 6)" ] || falhar "--semente=6 is not --semente 6"


# Output that cannot be written is a failure, said on stderr: to a full disk and to a
# closed standard output, in each mode that prints; and a season whose reader has gone
# (SIGPIPE ignored, as some shells and services leave it) stops there.
projecao=$("$PARTIDA" --temporadas 1 --semente 5 -j 2 2>/dev/null)
for modo in "--help" "--sem-tela --semente 6" "--temporada --semente 3 -j 2" "--temporadas 1 --semente 3" "--juntar"; do
  for destino in full fechada; do
    status=0
    if [ "$destino" = full ]; then
      # shellcheck disable=SC2086
      erro=$(printf '%s\n' "$projecao" | "$PARTIDA" $modo 2>&1 >/dev/full) || status=$?
      motivo="No space left on device"
    else
      # shellcheck disable=SC2086
      erro=$(printf '%s\n' "$projecao" | "$PARTIDA" $modo 2>&1 >&-) || status=$?
      motivo="Bad file descriptor"
    fi
    [ "$status" -eq 1 ] && [[ "$erro" == *"partida: standard output: $motivo"* ]] ||
      falhar "'$modo' to a $destino output: status $status, '$erro'"
  done
done
set +o pipefail
(trap '' PIPE; exec "$PARTIDA" --temporada --semente 3 -j 2 2> "$T/erro") | head -n 1 > "$T/linha"
status=${PIPESTATUS[0]}
set -o pipefail
[ "$(wc -l < "$T/linha")" -eq 1 ] && [ "$status" -eq 1 ] && grep -q "partida: standard output: Broken pipe" "$T/erro" ||
  falhar "a season read by head -n 1 with SIGPIPE ignored: status $status, '$(cat "$T/erro")'"

# Another pairing from the command line: the clubs by code, abbreviation or name (accents
# and case ignored), the day's fixture file untouched; mistakes refused with status 2.
lista_antes=$(sha256sum data/config/lista.txt)
p1=$("$PARTIDA" --sem-tela --semente 4 --mandante 'GRÊMIO campo belo' --visitante 12 --formacoes 2,3)
p2=$("$PARTIDA" --sem-tela --semente 4 --mandante gcb --visitante 'Oeste' --formacoes 2,3)
[ "$p1" = "$p2" ] || falhar "the same pairing named two ways gave two matches: $p1 / $p2"
[[ "$p1" == '{"semente":4,"mandante":"Grêmio Campo Belo","visitante":"Estrela do Oeste",'* ]] || falhar "not the pairing asked for: $p1"
[ "$(sha256sum data/config/lista.txt)" = "$lista_antes" ] || falhar "--mandante/--visitante wrote lista.txt"
for caso in "--mandante estrela --visitante 3:more than one club answers to 'estrela'" \
            "--mandante nenhum --visitante 3:no club of the league answers to 'nenhum'" \
            "--mandante 3 --visitante gcb:name the same club" \
            "--mandante 3:go together" \
            "--mandante 1 --visitante 2 --formacoes 6,0:--formacoes takes two formations" \
            "--temporada --mandante 1 --visitante 2:not a season"; do
  status=0
  # shellcheck disable=SC2086
  erro=$("$PARTIDA" --sem-tela ${caso%%:*} 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 2 ] && [[ "$erro" == *"${caso#*:}"* ]] || falhar "'${caso%%:*}': status $status, '$erro'"
done

# Headless: one JSON line at full time, the same for the same seed.
a=$("$PARTIDA" --sem-tela --semente 6)
b=$("$PARTIDA" --sem-tela --semente 6)
[ "$a" = "$b" ] || falhar "the same seed gave two matches: $a / $b"
[ "$(printf '%s\n' "$a" | wc -l)" -eq 1 ] || falhar "more than one line on standard output"
[[ "$a" =~ ^\{\"semente\":6,\"mandante\":\".+\",\"visitante\":\".+\",\"placar\":\[[0-9]+,[0-9]+\],\"fim\":\{\"motivo\":\"apito_final\",[^}]+\},\"gols\":\[.*\],\"estatisticas\":\{.+\},\"clubes\":.+,\"eventos\":\[.*\]\}$ ]] ||
  falhar "not the result line: $a"
[[ "$a" == *'"posse":'* && "$a" == *'"desarmes":'* ]] || falhar "the panels' figures are missing: $a"
if command -v python3 > /dev/null; then
  printf '%s' "$a" | python3 -c 'import json, sys; json.load(sys.stdin)' || falhar "not valid JSON: $a"
fi

# --narracao: the commentary on stderr with the match clock, the result line unchanged.
n=$("$PARTIDA" --sem-tela --semente 6 --narracao 2> /tmp/partida_narracao.$$)
[ "$n" = "$a" ] || falhar "--narracao changed the result line: $n"
grep -q '^00:00 Partida do Dia: ' /tmp/partida_narracao.$$ || falhar "--narracao did not open with the day's match"
golos=$(grep -c 'Gooooooolllll' /tmp/partida_narracao.$$ || true)
[ "$golos" -ge 1 ] || falhar "--narracao told no goal of seed 6"
grep -Eqv '^([0-9][0-9]|45\+[0-9]+|90\+[0-9]+):[0-9][0-9] ' /tmp/partida_narracao.$$ &&
  falhar "a commentary line without its clock"
# Stoppage time reads 45+M:SS and 90+M:SS: seed 6's first half runs past 46:00, and the
# second half's clock starts again at 45:00.
grep -q '^45+[0-9]*:[0-9][0-9] ' /tmp/partida_narracao.$$ || falhar "no first-half stoppage time told as 45+M:SS"
grep -q '^90+[0-9]*:[0-9][0-9] ' /tmp/partida_narracao.$$ || falhar "no second-half stoppage time told as 90+M:SS"
grep -q '^45:00 Os Times voltam para o Segundo Tempo' /tmp/partida_narracao.$$ &&
  grep -q '^45:0[0-9] E Comeca o Segundo Tempo!!' /tmp/partida_narracao.$$ || falhar "the second half does not start at 45:00"
# The goals name their scorers by code, with the half and the moment.
[[ "$a" == *'"gols":[{"lado":"'[mv]*'","cod":'[0-9]*',"autor":"'*'","tempo":'[12]',"minuto":'* ]] ||
  falhar "a goal without its scorer's code and half: $a"
rm -f /tmp/partida_narracao.$$
status=0
"$PARTIDA" --narracao > /dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || falhar "--narracao in the window gave status $status, not 2"

# A match on record: the same result line from the recording, headless; a changed league,
# a cut file or options that would change the match are refused.
REC=$(mktemp -d)
cp -r data "$REC/"
g=$("$PARTIDA" -C "$REC" --sem-tela --semente 6 --gravar "$REC/m.rec")
[ "$g" = "$a" ] || falhar "--gravar changed the match: $g"
r=$("$PARTIDA" -C "$REC" --sem-tela --rever "$REC/m.rec")
[ "$r" = "$a" ] || falhar "--rever gave another match: $r"
# A recording that cannot be written (a full disk: here no file may pass a size) is said
# once, with status 1; nothing is left beside its name and an older recording there stays
# whole. 0 bytes: at its opening; a byte short of the whole recording: its header
# written, at its close.
antes=$(sha256sum < "$REC/m.rec")
for limite in 0 $(($(stat -c %s "$REC/m.rec") - 1)); do
  status=0
  erro=$( (trap '' XFSZ; exec prlimit --fsize=$limite "$PARTIDA" -C "$REC" --sem-tela --semente 6 --gravar "$REC/m.rec") \
         2>&1 >/dev/null) || status=$?
  [ "$status" -eq 1 ] && [ "$erro" = "partida: cannot write the recording $REC/m.rec: File too large" ] ||
    falhar "files of at most $limite bytes: status $status, '$erro'"
  [ "$(sha256sum < "$REC/m.rec")" = "$antes" ] || falhar "files of at most $limite bytes: the older recording changed"
  [ -z "$(find "$REC" -maxdepth 1 -name 'm.rec.*')" ] || falhar "files of at most $limite bytes: a file left behind"
done
# Cut short (its program killed), a recording plays to where it stops: status 3, no result.
head -c $(($(stat -c %s "$REC/m.rec") - 12)) "$REC/m.rec" > "$REC/cortada.rec"
head -c 20 "$REC/m.rec" > "$REC/sem_cabecalho.rec"
for caso in "cortada.rec:3:the program that made it was stopped there" "sem_cabecalho.rec:1:is truncated (in its header)" \
            "nao_existe.rec:1:cannot read the recording $REC/nao_existe.rec: No such file or directory"; do
  IFS=: read -r arquivo esperado mensagem <<< "$caso"
  status=0
  erro=$("$PARTIDA" -C "$REC" --sem-tela --rever "$REC/$arquivo" 2>&1 >/dev/null) || status=$?
  [ "$status" -eq "$esperado" ] && [[ "$erro" == *"$mensagem"* ]] || falhar "--rever $arquivo: status $status, '$erro'"
done
# A league file is never written over, nor one the league lacks made (the rules profile,
# which would give the league a profile its recordings were not made with).
[ ! -e "$REC/data/config/regras.txt" ] || falhar "the tests' league has a rules profile"
for alvo in "$REC/data/config/regras.txt" "$REC/data/config/lista.txt"; do
  status=0
  erro=$(cd "$REC" && "$PARTIDA" --sem-tela --semente 6 --gravar "${alvo#"$REC"/}" 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 1 ] && [[ "$erro" == *"it is the league's file"* ]] || falhar "--gravar $alvo: status $status, '$erro'"
done
[ ! -e "$REC/data/config/regras.txt" ] || falhar "a refused recording made the league's rules profile"
cmp -s "$REC/data/config/lista.txt" data/config/lista.txt || falhar "a refused recording changed lista.txt"
echo " " >> "$REC/data/config/player.txt"
status=0
erro=$("$PARTIDA" -C "$REC" --sem-tela --rever "$REC/m.rec" 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] && [[ "$erro" == *"made with another league"* ]] || falhar "a changed league: status $status, '$erro'"
for errado in "--rever $REC/m.rec --semente 3" "--rever $REC/m.rec --gravar $REC/x.rec" "--temporada --gravar $REC/x.rec"; do
  status=0
  # shellcheck disable=SC2086
  "$PARTIDA" --sem-tela $errado > /dev/null 2>&1 || status=$?
  [ "$status" -eq 2 ] || falhar "'$errado' gave status $status, not 2"
done
rm -rf "$REC"

# Without its data, headless or not, the program says so, naming every place it
# looked, and exits 1.
VAZIO=$(mktemp -d)
trap 'rm -rf "$VAZIO"' EXIT
status=0
(cd "$VAZIO" && "$PARTIDA" --sem-tela --semente 1 > /dev/null 2> erros.txt) || status=$?
[ "$status" -eq 1 ] || falhar "without data/ the headless match gave status $status"
erro=$(cat "$VAZIO/erros.txt")
[[ "$erro" == *"no league found"*"$VAZIO (the working directory)"*"$(dirname "$(dirname "$PARTIDA")")/share/partida (the league installed with the program)"* ]] ||
  falhar "the refusal does not name both places: $erro"

# -C DIR reads the league in DIR: the same match from any folder.
c=$(cd "$VAZIO" && "$PARTIDA" -C "$OLDPWD" --sem-tela --semente 6)
[ "$c" = "$a" ] || falhar "-C gave another match: $c / $a"
for caso in "$VAZIO/nao_existe:cannot use the folder '$VAZIO/nao_existe': No such file or directory" "$VAZIO:no league found: looked for data/config/ in $VAZIO (-C)"; do
  status=0
  erro=$("$PARTIDA" -C "${caso%%:*}" --sem-tela 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 1 ] && [[ "$erro" == *"${caso#*:}"* ]] || falhar "-C ${caso%%:*}: status $status, '$erro'"
done
status=0
"$PARTIDA" --sem-tela -C > /dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || falhar "-C without a folder gave status $status"

# A headless match draws nothing, so it needs only the league's files: no picture, no sound.
mkdir -p "$VAZIO/so_config/data"
cp -r data/config "$VAZIO/so_config/data/"
e=$("$PARTIDA" -C "$VAZIO/so_config" --sem-tela --semente 6) || falhar "the league's files alone did not play headless"
[ "$e" = "$a" ] || falhar "without pictures and sounds another match: $e / $a"

# Installed: <prefix>/games/partida reads <prefix>/share/partida when the working
# directory has no data/.
mkdir -p "$VAZIO/prefixo/games" "$VAZIO/prefixo/share/partida" "$VAZIO/longe"
cp "$PARTIDA" "$VAZIO/prefixo/games/"
ln -s "$PWD/data" "$VAZIO/prefixo/share/partida/data"
d=$(cd "$VAZIO/longe" && "$VAZIO/prefixo/games/partida" --sem-tela --semente 6)
[ "$d" = "$a" ] || falhar "the installed league gave another match: $d / $a"

# The files a user names are his, relative to where he typed them, wherever the league is:
# from a folder of his own, with the installed league or one named by -C (relative too), a
# recording is made in that folder and played from it; nothing lands in the league's.
LIGA_DOS_TESTES=$PWD
while IFS='|' read -r como liga; do
  rm -f "$VAZIO/longe/m.rec"
  g=$(cd "$VAZIO/longe" && eval "$liga" --sem-tela --semente 6 --gravar m.rec) || falhar "$como: --gravar m.rec failed"
  [ -f "$VAZIO/longe/m.rec" ] || falhar "$como: m.rec is not in the folder it was asked in"
  r=$(cd "$VAZIO/longe" && eval "$liga" --sem-tela --rever m.rec) || falhar "$como: --rever m.rec failed"
  [ "$g" = "$a" ] && [ "$r" = "$a" ] || falhar "$como: another match: $g / $r"
done <<CASOS
the installed league|"$VAZIO/prefixo/games/partida"
-C|"$PARTIDA" -C "$LIGA_DOS_TESTES"
-C relative|"$PARTIDA" -C ../so_config
CASOS
[ -z "$(find "$VAZIO/prefixo/share/partida" "$VAZIO/so_config" "$LIGA_DOS_TESTES" -maxdepth 1 -name 'm.rec*')" ] ||
  falhar "a recording was written into a league's folder"
echo "result line: $a"
