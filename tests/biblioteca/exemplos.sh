#!/bin/bash
# The examples built against the *installed* library, as a developer builds them: the
# library's components (runtime, development files, Python module) installed into a fresh prefix, the C example through pkg-config,
# the C++ one through find_package(partida), the Python one through the installed module.
# Each plays a fixture and a season of the tests' league (the working directory) and
# prints the program's own lines, byte for byte.
#   exemplos.sh BUILD_DIR SOURCE_DIR PARTIDA
set -u
build=$1 fonte=$2 programa=$3
falhar() { echo "FAIL: $*" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefixo=$tmp/prefixo

for componente in biblioteca desenvolvimento python; do
  cmake --install "$build" --prefix "$prefixo" --component $componente >"$tmp/install.txt" 2>&1 ||
    falhar "install of $componente: $(cat "$tmp/install.txt")"
done
# The libraries' folder: Debian's multiarch one under the prefix.
lib=$(dirname "$(find "$prefixo" -name libpartida.a)")
[ "$lib" = "$prefixo/lib/$(gcc -print-multiarch)" ] || falhar "libpartida.a is not in lib/<multiarch>: $lib"
for f in include/partida.h "${lib#"$prefixo"/}/pkgconfig/partida.pc" "${lib#"$prefixo"/}/cmake/partida/partidaConfig.cmake"; do
  [ -e "$prefixo/$f" ] || falhar "not installed: $f"
done
[ "$(readlink "$lib/libpartida.so")" = libpartida.so.2 ] &&
  [ "$(readlink "$lib/libpartida.so.2")" = libpartida.so.2.2.0 ] || falhar "the SONAME's links"
export LD_LIBRARY_PATH=$lib

esperado=$("$programa" --sem-tela --semente 6 --mandante GCB --visitante EDO &&
           "$programa" --temporada --divisao 2 --semente 5) || falhar "the program"
[ "$(wc -l <<<"$esperado")" -eq 382 ] || falhar "the program's lines: $(wc -l <<<"$esperado")"

# C, through pkg-config.
PKG_CONFIG_PATH=$lib/pkgconfig
export PKG_CONFIG_PATH
cc -std=c99 -Wall -Wpedantic "$fonte/examples/c/jogar.c" $(pkg-config --cflags --libs partida) -o "$tmp/jogar_c" \
  2>"$tmp/cc.txt" || falhar "the C example does not build: $(cat "$tmp/cc.txt")"
[ "$("$tmp/jogar_c" . GCB EDO 6 2 5)" = "$esperado" ] || falhar "the C example's lines are not the program's"

# C, a frame at a time: the commentary with the clock and the line, as --narracao tells them.
cc -std=c99 -Wall -Wpedantic "$fonte/examples/c/narrar.c" $(pkg-config --cflags --libs partida) -o "$tmp/narrar" \
  2>"$tmp/cc.txt" || falhar "the stepping example does not build: $(cat "$tmp/cc.txt")"
"$programa" --sem-tela --narracao --semente 8 --mandante FLJ --visitante GCB >"$tmp/linha_p" 2>"$tmp/narracao_p" ||
  falhar "the program's --narracao"
"$tmp/narrar" . FLJ GCB 8 >"$tmp/linha_n" 2>"$tmp/narracao_n" || falhar "the stepping example: $(cat "$tmp/narracao_n")"
[ "$(wc -l <"$tmp/narracao_p")" -gt 100 ] || falhar "the program told little: $(wc -l <"$tmp/narracao_p") lines"
cmp -s "$tmp/narracao_p" "$tmp/narracao_n" ||
  falhar "the stepping example's commentary is not the program's: $(diff "$tmp/narracao_p" "$tmp/narracao_n" | head -5)"
cmp -s "$tmp/linha_p" "$tmp/linha_n" || falhar "the stepping example's line is not the program's"

# C++, through find_package.
cmake -S "$fonte/examples/cpp" -B "$tmp/cpp" -DCMAKE_PREFIX_PATH="$prefixo" >"$tmp/cmake.txt" 2>&1 &&
  cmake --build "$tmp/cpp" >>"$tmp/cmake.txt" 2>&1 || falhar "the C++ example does not build: $(cat "$tmp/cmake.txt")"
[ "$("$tmp/cpp/jogar" . GCB EDO 6 2 5)" = "$esperado" ] || falhar "the C++ example's lines are not the program's"

# Python, the module as installed.
modulo=$(dirname "$(find "$prefixo" -name __init__.py -path '*/partida/*')")
[ -n "$modulo" ] || falhar "no Python module installed"
[ "$(PYTHONPATH=$(dirname "$modulo") python3 "$fonte/examples/python/jogar.py" . GCB EDO 6 2 5)" = "$esperado" ] ||
  falhar "the Python example's lines are not the program's"
# The shot map: a dot for every shot of the season's lines, each where the line places it.
PYTHONPATH=$(dirname "$modulo") python3 "$fonte/examples/python/mapa_de_chutes.py" . 1 2 "$tmp/mapa.svg" >"$tmp/mapa.txt" ||
  falhar "the shot map example: $(cat "$tmp/mapa.txt")"
chutes=$("$programa" --temporada --divisao 2 --semente 1 | grep -o '"tipo":"chute"' | wc -l)
[ "$chutes" -gt 0 ] && [ "$(grep -c '<circle' "$tmp/mapa.svg")" -eq "$chutes" ] &&
  grep -q "^$chutes shots, " "$tmp/mapa.txt" || falhar "the shot map is not the season's $chutes shots: $(cat "$tmp/mapa.txt")"
echo "exemplos: ok"
