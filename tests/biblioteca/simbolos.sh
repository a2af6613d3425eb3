#!/bin/bash
# The shared library's ABI: it exports exactly the calls include/partida.h declares, each
# at the version node of the header's major (PARTIDA_<MAIOR>), and nothing else (no C++
# symbol of the engine).
#   simbolos.sh LIBRARY HEADER
set -u
biblioteca=$1 cabecalho=$2
maior=$(sed -nE 's/^#define PARTIDA_VERSAO_MAIOR ([0-9]+).*/\1/p' "$cabecalho")
[ -n "$maior" ] || { echo "FAIL: no PARTIDA_VERSAO_MAIOR in $cabecalho" >&2; exit 1; }
no=PARTIDA_$maior
# Each declaration ends at a ';': the name before its first '(' after PARTIDA_API.
declarados=$(tr '\n' ' ' <"$cabecalho" | tr ';' '\n' | grep 'PARTIDA_API' |
  sed -E 's/.*PARTIDA_API[^(]*[^a-z_](partida_[a-z_]+)\(.*/\1/' | grep -E '^partida_[a-z_]+$' | sort)
todos=$(nm -D --defined-only "$biblioteca" | awk '$2 != "A" {print $3}')
fora_do_no=$(echo "$todos" | grep -v "@@$no\$")
[ -z "$fora_do_no" ] || { echo "FAIL: exported outside $no: $fora_do_no" >&2; exit 1; }
exportados=$(echo "$todos" | sed "s/@@$no\$//" | sort)
[ -n "$declarados" ] || { echo "FAIL: no call found in $cabecalho" >&2; exit 1; }
if [ "$declarados" != "$exportados" ]; then
  echo "FAIL: the exported symbols are not the header's calls" >&2
  diff <(echo "$declarados") <(echo "$exportados") >&2
  exit 1
fi
# The SONAME is the major's.
soname=$(objdump -p "$biblioteca" | awk '$1 == "SONAME" {print $2}')
[ "$soname" = "libpartida.so.$maior" ] || { echo "FAIL: the SONAME is $soname, not libpartida.so.$maior" >&2; exit 1; }
echo "$(echo "$exportados" | wc -l) symbols, all at $no, none beyond the header; SONAME $soname"
