#!/usr/bin/env bash
# make install as a developer runs it on a fresh clone: a build folder of its own, a prefix of
# the user's (no root, no linker path); then everything it installs used from there with only
# what the docs say to set. Also where the install runs ldconfig, with stand-ins for ldconfig
# and id, since a test may not touch the machine's linker cache.
# instalar.sh SOURCE_DIR
set -euo pipefail
FONTE=$(realpath "$1")

falhar() { echo "FAIL: $*" >&2; exit 1; }

TMP=$(mktemp -d)
# The build folder beside the project's build/, as deep in the project: the compiler cache
# takes paths relative to the project, so what build/ compiled is found again.
BUILD=$(mktemp -d -p "$FONTE" build-instalar.XXXXXX)
trap 'rm -rf "$TMP" "$BUILD"' EXIT
PREFIXO=$TMP/opt

# The Makefile's own install, from an empty build folder (the packages are there: no deps).
make --no-print-directory -C "$FONTE" -o deps install BUILD="$BUILD" PREFIX="$PREFIXO" JOBS=2 \
  > "$TMP/make.txt" 2>&1 || { tail -40 "$TMP/make.txt" >&2; falhar "make install into a fresh build folder"; }

multiarch=$(gcc -print-multiarch)
LIB=$PREFIXO/lib/$multiarch
PYTHON_DIR=$PREFIXO/lib/python3.$(python3 -c 'import sys; print(sys.version_info.minor)')/dist-packages
for arquivo in games/partida share/partida/data/config/times.txt share/man/man6/partida.6.gz \
               "lib/$multiarch/libpartida.so.2.2.0" "lib/$multiarch/libpartida.a" include/partida.h \
               "lib/$multiarch/pkgconfig/partida.pc" "lib/$multiarch/cmake/partida/partidaConfig.cmake" \
               "${PYTHON_DIR#"$PREFIXO"/}/partida/__init__.py" share/doc/libpartida-dev/biblioteca.md; do
  [ -f "$PREFIXO/$arquivo" ] || falhar "make install installed no $arquivo"
done
[ "$(readlink "$LIB/libpartida.so")" = libpartida.so.2 ] &&
  [ "$(readlink "$LIB/libpartida.so.2")" = libpartida.so.2.2.0 ] || falhar "the SONAME's links"
# Stripped: the debugging information was most of the libraries' size.
file "$LIB/libpartida.so.2.2.0" | grep -q ', stripped' || falhar "libpartida.so is not stripped: $(file "$LIB/libpartida.so.2.2.0")"
[ "$(readelf -S -W "$LIB/libpartida.a" | grep -c '\.debug_')" -eq 0 ] || falhar "libpartida.a holds debugging information"
# The install tells where the module went, python3 not looking there.
grep -qF "PYTHONPATH=$PYTHON_DIR" "$TMP/make.txt" ||
  falhar "make install does not say PYTHONPATH=$PYTHON_DIR: $(grep -i python "$TMP/make.txt")"
# Not in the linker's folders: no ldconfig, but what to set.
grep -qF "LD_LIBRARY_PATH=$LIB" "$TMP/make.txt" || falhar "make install does not say LD_LIBRARY_PATH=$LIB"
! grep -q 'Refreshing the dynamic linker' "$TMP/make.txt" || falhar "ldconfig ran for a prefix the linker does not search"

# Nothing of the build or the environment leads to the library but the install.
unset LD_LIBRARY_PATH PARTIDA_BIBLIOTECA PYTHONPATH PKG_CONFIG_PATH
mkdir "$TMP/vazio"
cd "$TMP/vazio"
esperada=$("$PREFIXO/games/partida" --sem-tela --semente 7 --mandante GCB --visitante EDO) ||
  falhar "the installed program did not play"
LIGA=$PREFIXO/share/partida

# Python with PYTHONPATH alone: the module loads the library installed beside it.
cat > "$TMP/jogar.py" <<'EOF'
import partida, sys
print(partida.Liga(sys.argv[1]).jogar_linha("GCB", "EDO", semente=7))
with open("/proc/self/maps") as mapa:
    print(" ".join(sorted({l.split()[-1] for l in mapa if "libpartida" in l})), file=sys.stderr)
EOF
linha_py=$(PYTHONPATH=$PYTHON_DIR python3 "$TMP/jogar.py" "$LIGA" 2> "$TMP/py.txt") ||
  falhar "import partida with PYTHONPATH alone: $(cat "$TMP/py.txt")"
[ "$linha_py" = "$esperada" ] || falhar "the installed module's line is not the installed program's"
[ "$(cat "$TMP/py.txt")" = "$LIB/libpartida.so.2.2.0" ] || falhar "the module loaded $(cat "$TMP/py.txt"), not $LIB's"

# Where the library is not found, ImportError says where it looked and what to set. (Skipped
# where the machine's linker cache holds a libpartida.so.2, which the module then rightly loads.)
if ! /sbin/ldconfig -p | grep -q 'libpartida\.so\.2 '; then
  cp -r "$PYTHON_DIR/partida" "$TMP/vazio/"
  echo 'PASTA_DA_BIBLIOTECA = "../nenhuma"' > "$TMP/vazio/partida/_instalacao.py"
  if PYTHONPATH=$TMP/vazio python3 -c 'import partida' 2> "$TMP/erro_py.txt"; then
    falhar "import partida worked with no library to load"
  fi
  grep -q '^ImportError: .*nenhuma/libpartida\.so\.2.*LD_LIBRARY_PATH' "$TMP/erro_py.txt" ||
    falhar "not a clear ImportError: $(tail -1 "$TMP/erro_py.txt")"
  rm -r "$TMP/vazio/partida"
fi

# C through the installed partida.pc: the shared library with LD_LIBRARY_PATH, as the install said.
export PKG_CONFIG_PATH=$LIB/pkgconfig
cc -std=c99 "$FONTE/examples/c/jogar.c" $(pkg-config --cflags --libs partida) -o "$TMP/jogar" 2> "$TMP/cc.txt" ||
  falhar "jogar.c does not build on the installed partida.pc: $(cat "$TMP/cc.txt")"
[ "$(LD_LIBRARY_PATH=$LIB "$TMP/jogar" "$LIGA" GCB EDO 7)" = "$esperada" ] ||
  falhar "jogar.c's line on the installed library is not the program's"

# The static link line of docs/biblioteca.md, run as written on jogar.c: the program needs no
# libpartida.so.2 to run.
estatica=$(grep -m1 -E '^cc .*-l:libpartida\.a' "$FONTE/docs/biblioteca.md") || falhar "docs/biblioteca.md has no static link line"
estatica=${estatica//my_game.c/\"$FONTE/examples/c/jogar.c\"}
estatica=${estatica//-o my_game/-o \"$TMP/jogar_estatico\"}
bash -c "$estatica" 2> "$TMP/cc.txt" || falhar "the documented static link fails: $estatica: $(cat "$TMP/cc.txt")"
[ "$(readelf -d "$TMP/jogar_estatico" | grep -c 'NEEDED.*libpartida')" -eq 0 ] || falhar "the static link still needs libpartida.so"
[ "$("$TMP/jogar_estatico" "$LIGA" GCB EDO 7)" = "$esperada" ] || falhar "the statically linked jogar.c's line is not the program's"
unset PKG_CONFIG_PATH

# ldconfig: run after installing for real into a folder the linker searches, as root; not for
# DESTDIR staging, nor as another user, nor into a folder it does not search. The stand-in
# ldconfig lists $PASTA_BUSCADA as its only folder and keeps the calls that would write.
mkdir "$TMP/falsos"
cat > "$TMP/falsos/ldconfig" <<EOF
#!/bin/sh
case " \$* " in
  *" -N "*) [ -z "\$PASTA_BUSCADA" ] || printf '%s: (from a stand-in)\n\tlibz.so.1 -> libz.so.1.2.13\n' "\$PASTA_BUSCADA" ;;
  *) echo "ldconfig \$*" >> "$TMP/chamadas" ;;
esac
EOF
printf '#!/bin/sh\necho "${USUARIO_FALSO:-0}"\n' > "$TMP/falsos/id"
chmod +x "$TMP/falsos/ldconfig" "$TMP/falsos/id"
instalar_biblioteca() {
  rm -rf "$TMP/ld" "$TMP/chamadas"
  mkdir -p "$TMP/ld/lib/$multiarch"
  PATH=$TMP/falsos:$PATH cmake --install "$BUILD" --prefix "$TMP/ld" --component biblioteca > "$TMP/ld.txt" 2>&1 ||
    falhar "installing the runtime library: $(cat "$TMP/ld.txt")"
}
chamadas() { cat "$TMP/chamadas" 2> /dev/null || true; }
PASTA_BUSCADA=$TMP/ld/lib/$multiarch instalar_biblioteca
[ "$(chamadas)" = "ldconfig " ] || falhar "as root into a folder the linker searches: ldconfig calls '$(chamadas)'"
PASTA_BUSCADA=$TMP/ld/lib/$multiarch DESTDIR=$TMP/palco instalar_biblioteca
[ -z "$(chamadas)" ] || falhar "ldconfig ran for a DESTDIR staging"
[ -f "$TMP/palco/$TMP/ld/lib/$multiarch/libpartida.so.2.2.0" ] || falhar "DESTDIR staged no library"
PASTA_BUSCADA=$TMP/ld/lib/$multiarch USUARIO_FALSO=1000 instalar_biblioteca
[ -z "$(chamadas)" ] || falhar "ldconfig ran as another user than root"
grep -q 'Run ldconfig as root' "$TMP/ld.txt" || falhar "a user is not told to run ldconfig: $(cat "$TMP/ld.txt")"
PASTA_BUSCADA=/usr/lib/$multiarch instalar_biblioteca
[ -z "$(chamadas)" ] || falhar "ldconfig ran for a folder the linker does not search"
grep -qF "LD_LIBRARY_PATH=$TMP/ld/lib/$multiarch" "$TMP/ld.txt" || falhar "no word of LD_LIBRARY_PATH: $(cat "$TMP/ld.txt")"

echo "make install into $PREFIXO: the game, the libraries (stripped), the header, partida.pc, the CMake files and"
echo "the Python module; import partida with PYTHONPATH alone, jogar.c shared and static all play the program's line"
