#!/bin/bash
# The shared library's ABI: it exports exactly the calls include/partida.h declares, each
# at the interface's version node, and nothing else (no C++ symbol of the engine).
#   simbolos.sh LIBRARY HEADER
set -u
biblioteca=$1 cabecalho=$2
# Each declaration ends at a ';': the name before its first '(' after PARTIDA_API.
declarados=$(tr '\n' ' ' <"$cabecalho" | tr ';' '\n' | grep 'PARTIDA_API' |
  sed -E 's/.*PARTIDA_API[^(]*[^a-z_](partida_[a-z_]+)\(.*/\1/' | grep -E '^partida_[a-z_]+$' | sort)
todos=$(nm -D --defined-only "$biblioteca" | awk '$2 != "A" {print $3}')
fora_do_no=$(echo "$todos" | grep -v '@@PARTIDA_1$')
[ -z "$fora_do_no" ] || { echo "FAIL: exported outside PARTIDA_1: $fora_do_no" >&2; exit 1; }
exportados=$(echo "$todos" | sed 's/@@PARTIDA_1$//' | sort)
[ -n "$declarados" ] || { echo "FAIL: no call found in $cabecalho" >&2; exit 1; }
if [ "$declarados" != "$exportados" ]; then
  echo "FAIL: the exported symbols are not the header's calls" >&2
  diff <(echo "$declarados") <(echo "$exportados") >&2
  exit 1
fi
echo "$(echo "$exportados" | wc -l) symbols, all at PARTIDA_1, none beyond the header"
