#!/usr/bin/env bash
# Fuzzes partida --juntar and the JSON reader with libFuzzer (clang, not a test package:
# apt-get install clang). Each target runs SECONDS (default 300) under the address and
# undefined-behaviour sanitizers, from a corpus seeded with real projection lines.
#   tests/fuzz/fuzz.sh [SECONDS] [FOLDER]
set -euo pipefail
SEGUNDOS=${1:-300}
PASTA=${2:-build-fuzz}
cd "$(dirname "$0")/../.."
mkdir -p "$PASTA/semente"
FONTES="src/temporada/projecao.cpp src/temporada/tabela.cpp src/temporada/calendario.cpp src/comum/escritor_json.cpp"
for alvo in juntar json; do
  clang++ -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -Isrc \
    "tests/fuzz/${alvo}_fuzz.cpp" $FONTES -o "$PASTA/${alvo}_fuzz"
done
# Seeds: projection lines of a small table, one and two seasons, and a season's table line.
if [ -x build/partida ] && [ -d data/config ]; then
  build/partida --temporadas 2 --semente 1 -j 2 2> /dev/null > "$PASTA/semente/temporadas.txt" || true
  head -1 "$PASTA/semente/temporadas.txt" > "$PASTA/semente/tabela.txt" || true
  tail -1 "$PASTA/semente/temporadas.txt" > "$PASTA/semente/projecao.txt" || true
fi
for alvo in juntar json; do
  mkdir -p "$PASTA/corpus_$alvo"
  echo "== $alvo: $SEGUNDOS s"
  "$PASTA/${alvo}_fuzz" -max_total_time="$SEGUNDOS" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$PASTA/corpus_$alvo" "$PASTA/semente" 2>&1 | tail -25
done
