#!/usr/bin/env bash
# Fuzzes partida --juntar, the JSON reader, and the recording reader with the headless
# playback of what it accepts, with libFuzzer (clang, not a test package: apt-get install
# clang). Each target runs SECONDS (default 300) under the address and undefined-behaviour
# sanitizers, from a corpus seeded with real projection lines and real recordings. The
# recordings' target plays over the default league the build makes (build/liga_padrao).
#   tests/fuzz/fuzz.sh [SECONDS] [FOLDER]
set -euo pipefail
SEGUNDOS=${1:-300}
PASTA=${2:-build-fuzz}
cd "$(dirname "$0")/../.."
mkdir -p "$PASTA/semente"
PASTA=$(realpath "$PASTA")
FONTES="src/temporada/projecao.cpp src/temporada/tabela.cpp src/temporada/calendario.cpp src/comum/escritor_json.cpp"
for alvo in juntar json; do
  clang++ -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -Isrc \
    "tests/fuzz/${alvo}_fuzz.cpp" $FONTES -o "$PASTA/${alvo}_fuzz"
done
# The recording target links the whole engine but the window, and the media library,
# which it runs without a screen as the headless program does.
MOTOR=$(ls src/core/*.cpp src/data/*.cpp src/sim/*.cpp src/present/*.cpp src/quadro/*.cpp src/comum/*.cpp)
clang++ -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -Isrc \
  -DPARTIDA_VERSAO='"fuzz"' tests/fuzz/gravacao_fuzz.cpp $MOTOR $(pkg-config --cflags --libs allegro) -lz -lpthread \
  -o "$PASTA/gravacao_fuzz"
LIGA=$(realpath build/liga_padrao)
mkdir -p "$PASTA/semente_gravacao"
if [ -x build/partida ] && [ -d "$LIGA/data/config" ]; then
  for s in 1 6; do
    rm -f "$PASTA/semente_gravacao/m$s.rec"
    build/partida -C "$LIGA" --sem-tela --semente "$s" --gravar "$PASTA/semente_gravacao/m$s.rec" > /dev/null || true
    gzip -dc < "$PASTA/semente_gravacao/m$s.rec" > "$PASTA/semente_gravacao/m$s.txt" || true
  done
fi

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
mkdir -p "$PASTA/corpus_gravacao"
CORPUS=$PASTA/corpus_gravacao SEMENTES=$PASTA/semente_gravacao
echo "== gravacao: $SEGUNDOS s"
(cd "$LIGA" && "$PASTA/gravacao_fuzz" -max_total_time="$SEGUNDOS" -max_len=65536 -timeout=30 \
  -rss_limit_mb=2048 -print_final_stats=1 "$CORPUS" "$SEMENTES" 2>&1 | tail -25)
