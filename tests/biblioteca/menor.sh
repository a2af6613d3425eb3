#!/bin/bash
# A program built against an earlier header of the interface runs with today's library.
# The earlier header is today's with each growing struct (the ones whose first field is
# `size_t tamanho`) short of its newest field, its last, as the release before would have
# declared it. One client (cliente_menor.c) is built against both headers and run with the
# library just built: each must play and read its results, nothing may be written or read
# past its smaller structs (guard bytes), and both must print the same, the match's line
# being the program's.
#   menor.sh LIBRARY HEADER CLIENT PARTIDA
set -u
biblioteca=$1 cabecalho=$2 cliente=$3 programa=$4
falhar() { echo "FAIL: $*" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/menor" "$tmp/atual"
cp "$cabecalho" "$tmp/atual/partida.h"

# A member is a line of four blanks and a type (not a comment's) ending in ';'.
awk '
  /^typedef struct partida_[a-z_]+ \{$/ { n = 0; dentro = 1 }
  dentro {
    linha[++n] = $0
    if ($0 ~ /^\} partida_[a-z_]+;$/) {
      cresce = linha[2] ~ /^    size_t tamanho;/
      ultimo = 0
      for (i = 2; i < n; i++) if (linha[i] ~ /^    [A-Za-z].*;/) ultimo = i
      for (i = 1; i <= n; i++) if (!(cresce && i == ultimo)) print linha[i]
      if (cresce) tirados++
      dentro = 0
    }
    next
  }
  { print }
  END { print tirados > "/dev/stderr" }
' "$cabecalho" >"$tmp/menor/partida.h" 2>"$tmp/tirados" || falhar "awk"
crescem=$(grep -c '^    size_t tamanho;' "$cabecalho")
[ "$crescem" -ge 8 ] && [ "$(cat "$tmp/tirados")" = "$crescem" ] ||
  falhar "$(cat "$tmp/tirados") fields taken from $crescem growing structs"
[ "$(diff "$cabecalho" "$tmp/menor/partida.h" | grep -c '^<')" = "$crescem" ] || falhar "the earlier header differs by more"

export LD_LIBRARY_PATH=$(dirname "$biblioteca")
for h in atual menor; do
  cc -std=c99 -Wall -Wextra -Wpedantic -Werror -I"$tmp/$h" "$cliente" "$biblioteca" -o "$tmp/$h/cliente" \
    2>"$tmp/cc.txt" || falhar "the client does not build against the $h header: $(cat "$tmp/cc.txt")"
  "$tmp/$h/cliente" . >"$tmp/$h/saida" 2>"$tmp/$h/erros" || falhar "the $h client: $(cat "$tmp/$h/erros")"
done
cmp -s "$tmp/atual/saida" "$tmp/menor/saida" ||
  falhar "the earlier header's client reads other results: $(diff "$tmp/atual/saida" "$tmp/menor/saida" | head -6)"
linha=$("$programa" --sem-tela --semente 6 --mandante GCB --visitante EDO) || falhar "the program"
grep -qxF "$linha" "$tmp/menor/saida" || falhar "the match's line is not the program's"
[ "$(grep -c '^{"rodada":1,' "$tmp/menor/saida")" = 2 ] || falhar "the season's lines are not two match lines"
echo "an earlier header's client: $(wc -l <"$tmp/menor/saida") lines as today's, no guard byte touched"
