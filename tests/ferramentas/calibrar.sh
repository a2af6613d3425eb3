#!/bin/bash
# make calibrar's tool on the test league: one season of division 1 on two threads gives
# the whole table, the season's 380 matches counted, each figure with its target and
# verdict, and says the league plays without a rules profile; a profile in a copy of the
# league is named by its digest. A bad argument is refused with the usage.
set -u
calibrar=$1
falhar() { echo "FAIL: $*" >&2; exit 1; }

saida=$("$calibrar" 1 1 1 2 2>/dev/null) || falhar "exit status $?"
grep -q '^1 seasons of division 1, 380 matches, first seed 1$' <<<"$saida" || falhar "the header: $saida"
for figura in 'goals a match' 'home wins, %' 'draws, %' 'away wins, %' '0-0, %' 'shots a match' \
    'home possession: spread' 'rank corr. of club level and mean points' "champion's points" "bottom club's points"; do
    linha=$(grep -F "$figura" <<<"$saida") || falhar "no line for $figura"
    grep -qE '(ok|OUT)$' <<<"$linha" || falhar "no verdict: $linha"
done
grep -q '^no rules profile' <<<"$saida" || falhar "the profile line: $saida"

copia=$(mktemp -d)
trap 'rm -rf "$copia"' EXIT
cp -r data "$copia/"
printf 'mando 1\n' >"$copia/data/config/regras.txt"
saida=$(cd "$copia" && "$calibrar" 1 1 1 2 2>/dev/null) || falhar "with a profile: exit status $?"
grep -qE '^rules profile [0-9a-f]{16} \(data/config/regras.txt\)$' <<<"$saida" || falhar "the profile not named: $saida"

"$calibrar" 0 >/dev/null 2>&1
[ $? -eq 2 ] || falhar "0 seasons not refused with status 2"
echo "calibrar: ok"
