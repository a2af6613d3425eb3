#!/usr/bin/env bash
# The program's command line, without a window: usage, refusals, the headless match
# and its result line, the same seed giving the same match.
set -euo pipefail
PARTIDA=$(realpath "$1")
source "$(dirname "$0")/comum.sh"

"$PARTIDA" --help > /tmp/partida_ajuda.$$ || falhar "--help did not exit 0"
grep -q '^usage: partida' /tmp/partida_ajuda.$$ || falhar "--help printed no usage"
grep -q 'Exit status' /tmp/partida_ajuda.$$ || falhar "--help says nothing of the exit statuses"
rm -f /tmp/partida_ajuda.$$

for errado in "--bogus" "--semente" "--semente x" "--semente -3"; do
  status=0
  # shellcheck disable=SC2086
  saida=$("$PARTIDA" $errado 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 2 ] || falhar "'$errado' gave status $status, not 2"
  [[ "$saida" == *"usage: partida"* ]] || falhar "'$errado' did not print the usage"
done

# Headless: one JSON line at full time, the same for the same seed.
a=$("$PARTIDA" --sem-tela --semente 6)
b=$("$PARTIDA" --sem-tela --semente 6)
[ "$a" = "$b" ] || falhar "the same seed gave two matches: $a / $b"
[ "$(printf '%s\n' "$a" | wc -l)" -eq 1 ] || falhar "more than one line on standard output"
[[ "$a" =~ ^\{\"mandante\":\".+\",\"visitante\":\".+\",\"placar\":\[[0-9]+,[0-9]+\],\"gols\":\[.*\],\"estatisticas\":\{.+\}\}$ ]] ||
  falhar "not the result line: $a"
[[ "$a" == *'"posse":'* && "$a" == *'"desarmes":'* ]] || falhar "the panels' figures are missing: $a"
if command -v python3 > /dev/null; then
  printf '%s' "$a" | python3 -c 'import json, sys; json.load(sys.stdin)' || falhar "not valid JSON: $a"
fi

# Without its data, headless or not, the program says so and exits 1.
VAZIO=$(mktemp -d)
trap 'rm -rf "$VAZIO"' EXIT
status=0
(cd "$VAZIO" && "$PARTIDA" --sem-tela --semente 1 > /dev/null 2> erros.txt) || status=$?
[ "$status" -eq 1 ] || falhar "without data/ the headless match gave status $status"
grep -q 'data' "$VAZIO/erros.txt" || falhar "no word about the data: $(cat "$VAZIO/erros.txt")"
echo "result line: $a"
