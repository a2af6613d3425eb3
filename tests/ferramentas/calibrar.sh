#!/bin/bash
# make calibrar's tool on the test league: one season of division 1 on two threads gives
# the whole table, the season's 380 matches counted and read (the shots, goals and tackles
# under the score), each figure with its target and
# verdict, and says the league plays without a rules profile; a profile in a copy of the
# league is named by its digest. The real column is read from the project's copy of the
# real leagues' files (England's goals a match 2.81, the five leagues' range beside it), and
# 2020/21 is set beside the other seasons; another folder is read with --reais, and a
# malformed file there stops the tool naming the file, the line and the field. A bad
# argument is refused with the usage.
set -u
calibrar=$1
falhar() { echo "FAIL: $*" >&2; exit 1; }

saida=$("$calibrar" 1 1 1 2 2>/dev/null) || falhar "exit status $?"
grep -q '^1 seasons of division 1, 380 matches, first seed 1$' <<<"$saida" || falhar "the header: $saida"
tabela=$(sed '/rules profile/q' <<<"$saida")
for figura in 'goals a match' 'home wins, %' 'draws, %' 'away wins, %' '0-0, %' 'shots a match' \
    'of them before half time' 'on target, %' 'median distance to goal' 'from inside the penalty area' \
    'goals a shot inside the area' 'blocked, %' 'goals by forwards' 'by midfielders, %' 'by defenders, %' \
    "season's top scorer" 'players with 20 goals' 'tackles won a match' 'won by the away side' \
    'home possession: spread' 'rank corr. of club level and mean points' "champion's points" "bottom club's points" \
    "spread of a season's points"; do
    linha=$(grep -F "$figura" <<<"$tabela") || falhar "no line for $figura"
    grep -qE '(ok|OUT)$' <<<"$linha" || falhar "no verdict: $linha"
done
grep -q '^no rules profile' <<<"$saida" || falhar "the profile line: $saida"
# The same seasons with every ground empty, beside 2020/21; the league's own player.txt kept.
vazio=$(sed -n '/^every ground empty/,/^$/p' <<<"$saida")
grep -qE '^home wins, % +[0-9.]+ +37\.9 \([0-9.]+-[0-9.]+\) +35 to 41 +(ok|OUT)$' <<<"$vazio" || falhar "empty grounds' home wins: $saida"
grep -qE '^away wins, % +[0-9.]+ +40\.3 \([0-9.]+-[0-9.]+\) +37 to 43 +(ok|OUT)$' <<<"$vazio" || falhar "empty grounds' away wins: $vazio"
grep -qE '^home share of goals, % +[0-9.]+ +50\.2 ' <<<"$vazio" || falhar "empty grounds' home share: $vazio"
[ "$(awk '{print $4}' data/config/player.txt)" != 0 ] || falhar "the league's own grounds were emptied"
ls -d /tmp/calibrar-vazio-* 2>/dev/null | grep -q . && falhar "the empty grounds' copy was left behind"
grep -qF 'real: England (5 leagues)' <<<"$tabela" || falhar "no real column: $tabela"
grep -qE '^goals a match +[0-9.]+ +2\.81 \(2\.61-3\.01\) +2\.5 to 2\.9 +(ok|OUT)$' <<<"$tabela" ||
    falhar "England's goals a match: $tabela"
grep -qE '^  of them before half time, % +[0-9]+\.[0-9] +44\.5 \([0-9.]+-[0-9.]+\) +42 to 47 +(ok|OUT)$' <<<"$tabela" ||
    falhar "the first-half share: $tabela"
grep -qE '^real leagues, 2010/11-2024/25 but 2020/21 +England +Spain +Germany +Italy +France +five leagues$' <<<"$saida" ||
    falhar "no real leagues block: $saida"
grep -qE '^matches +5320 ' <<<"$saida" || falhar "England's matches: $saida"
sem_publico=$(sed -n '/^2020\/21, without crowds/,$p' <<<"$saida")
grep -qE '^home wins, % +37\.9 \(45\.4\) ' <<<"$sem_publico" || falhar "2020/21's home wins: $sem_publico"
grep -qE '^away wins, % +40\.3 \(30\.5\) ' <<<"$sem_publico" || falhar "2020/21's away wins: $sem_publico"
grep -qE '^home share of goals, % +50\.2 \(55\.9\) ' <<<"$sem_publico" || falhar "2020/21's home share: $sem_publico"

copia=$(mktemp -d)
trap 'rm -rf "$copia"' EXIT
cp -r data "$copia/"
printf 'mando 1\n' >"$copia/data/config/regras.txt"
saida=$(cd "$copia" && "$calibrar" 1 1 1 2 2>/dev/null) || falhar "with a profile: exit status $?"
grep -qE '^rules profile [0-9a-f]{16} \(data/config/regras.txt\)$' <<<"$saida" || falhar "the profile not named: $saida"

# Two matches of a season of another folder: 3-1 and 0-0, two goals a match.
reais="$copia/reais"
mkdir "$reais"
printf 'HomeTeam,AwayTeam,FTHG,FTAG\nA,B,3,1\nB,A,0,0\n' >"$reais/premier-league-season-1819.csv"
saida=$(cd "$copia" && "$calibrar" --reais "$reais" 1 1 1 2 2>/dev/null) || falhar "--reais: exit status $?"
grep -qE '^goals a match +[0-9.]+ +2\.00 \(2\.00-2\.00\) ' <<<"$saida" || falhar "--reais not read: $saida"
printf 'HomeTeam,AwayTeam,FTHG,FTAG\nA,B,3,1\nB,A,0,none\n' >"$reais/premier-league-season-1819.csv"
erro=$(cd "$copia" && "$calibrar" --reais "$reais" 1 2>&1 >/dev/null)
[ $? -eq 1 ] || falhar "a malformed file not refused with status 1"
[ "$erro" = "calibrar: $reais/premier-league-season-1819.csv: line 3, field FTAG: \"none\" is not a count (digits alone)" ] ||
    falhar "the refusal: $erro"

"$calibrar" 0 >/dev/null 2>&1
[ $? -eq 2 ] || falhar "0 seasons not refused with status 2"
echo "calibrar: ok"
