#!/usr/bin/env bash
# The Debian package: built by CPack into a folder of its own, unpacked, its fields and files
# checked, and the program it holds playing a match headless from an empty folder.
# pacote.sh CPACK CPackConfig.cmake GERAR_DADOS SOURCE_DIR
set -euo pipefail
CPACK=$1
CONFIG=$2
GERAR_DADOS=$3
FONTE=$4

falhar() { echo "FAIL: $*" >&2; exit 1; }

# Everything in one temporary folder, so the test races no other test nor the build's own files.
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

"$CPACK" --config "$CONFIG" -G DEB -B "$TMP/saida" > "$TMP/cpack.log" 2>&1 ||
  { cat "$TMP/cpack.log" >&2; falhar "cpack did not make the package"; }
shopt -s nullglob
debs=("$TMP"/saida/partida_*.deb)
[ ${#debs[@]} -eq 1 ] || falhar "cpack made ${#debs[@]} packages named partida_*.deb: $(ls "$TMP/saida")"
DEB=${debs[0]}

# Control fields: the name Debian's tools give it, and what it needs on a machine without the build.
versao=$(dpkg-deb -f "$DEB" Version)
arquitetura=$(dpkg --print-architecture)
[ "$(basename "$DEB")" = "partida_${versao}_${arquitetura}.deb" ] ||
  falhar "package file $(basename "$DEB"), not partida_${versao}_${arquitetura}.deb"
[ "$(dpkg-deb -f "$DEB" Package)" = partida ] || falhar "Package is not partida"
[ "$(dpkg-deb -f "$DEB" Section)" = games ] || falhar "Section is not games"
[ -n "$(dpkg-deb -f "$DEB" Maintainer)" ] || falhar "no Maintainer"
[ -n "$(dpkg-deb -f "$DEB" Description)" ] || falhar "no Description"
depende=$(dpkg-deb -f "$DEB" Depends)
[[ "$depende" == *liballegro4.4* ]] || falhar "Depends names no liballegro4.4: $depende"
[[ "$depende" == *x11-utils* ]] || falhar "Depends names no x11-utils (xmessage): $depende"
[[ "$depende" == *libc6* ]] || falhar "Depends names no libc6: $depende"

# The library's three packages beside the game's, the Debian way: the runtime named after
# its SONAME, the development files needing that very version, the Python module.
LIB=$TMP/saida/libpartida2_${versao}_${arquitetura}.deb
DEV=$TMP/saida/libpartida-dev_${versao}_${arquitetura}.deb
PY=$TMP/saida/python3-partida_${versao}_all.deb
for pacote in "$LIB" "$DEV" "$PY"; do
  [ -f "$pacote" ] || falhar "cpack made no $(basename "$pacote"): $(ls "$TMP/saida")"
done
[ "$(dpkg-deb -f "$LIB" Section)" = libs ] || falhar "libpartida2's Section is not libs"
[ "$(dpkg-deb -f "$DEV" Section)" = libdevel ] || falhar "libpartida-dev's Section is not libdevel"
[ "$(dpkg-deb -f "$DEV" Depends)" = "libpartida2 (= $versao)" ] ||
  falhar "libpartida-dev does not need its very runtime: $(dpkg-deb -f "$DEV" Depends)"
# The engine draws nothing: its runtime needs zlib, never the media library or X.
dep_lib=$(dpkg-deb -f "$LIB" Depends)
[[ "$dep_lib" == *zlib1g* && "$dep_lib" != *allegro* && "$dep_lib" != *libx11* ]] ||
  falhar "libpartida2's Depends are not the engine's alone: $dep_lib"
[[ "$(dpkg-deb -f "$PY" Depends)" == *python3*libpartida2* ]] ||
  falhar "python3-partida needs no python3 and libpartida2: $(dpkg-deb -f "$PY" Depends)"
# The linker's cache by dpkg's trigger, no maintainer script; a shlibs file for packages built on it.
CONTROLE=$TMP/controle
dpkg-deb -e "$LIB" "$CONTROLE"
grep -qx 'activate-noawait ldconfig' "$CONTROLE/triggers" || falhar "libpartida2 has no ldconfig trigger"
[ ! -e "$CONTROLE/postinst" ] && [ ! -e "$CONTROLE/postrm" ] || falhar "libpartida2 has maintainer scripts"
grep -qx "libpartida 2 libpartida2 (>= $versao)" "$CONTROLE/shlibs" ||
  falhar "libpartida2's shlibs: $(cat "$CONTROLE/shlibs")"

# Debian's own checker: no error and no warning it is not told why to accept (the league's
# Latin-1 files, in the package's overrides).
if command -v lintian > /dev/null; then
  lintian --fail-on error,warning "$DEB" "$LIB" "$DEV" "$PY" > "$TMP/lintian.txt" 2>&1 ||
    falhar "lintian refused the packages: $(grep -E '^[EW]:' "$TMP/lintian.txt" || cat "$TMP/lintian.txt")"
fi

RAIZ=$TMP/raiz
dpkg-deb -x "$DEB" "$RAIZ"
METAINFO=usr/share/metainfo/invalid.partida.partida.metainfo.xml
for arquivo in usr/games/partida \
               usr/lib/games/partida/partida-janela.so \
               usr/share/applications/partida.desktop \
               usr/share/icons/hicolor/scalable/apps/partida.svg \
               usr/share/man/man6/partida.6.gz \
               usr/share/doc/partida/liga.md \
               usr/share/doc/partida/temporada.md \
               usr/share/doc/partida/resultado.md \
               usr/share/doc/partida/changelog.gz \
               usr/share/doc/partida/copyright \
               "$METAINFO" \
               usr/share/partida/data/config/lista.txt \
               usr/share/partida/data/config/times.txt; do
  [ -f "$RAIZ/$arquivo" ] || falhar "the package holds no $arquivo"
done
[ -x "$RAIZ/usr/games/partida" ] || falhar "usr/games/partida is not executable"
for elf in usr/games/partida usr/lib/games/partida/partida-janela.so; do
  file "$RAIZ/$elf" | grep -q ', stripped' || falhar "$elf is not stripped: $(file "$RAIZ/$elf")"
done
# The window is its module's: the program itself needs neither the media library nor X.
! objdump -p "$RAIZ/usr/games/partida" | grep -E 'NEEDED +lib(alleg|X)' ||
  falhar "usr/games/partida links the window's libraries itself"
extras=$(dpkg-deb -c "$DEB" | awk '{print $NF}' |
         grep -v -E '^\./usr/(games/partida|lib/games/partida/partida-janela\.so|share/(applications|doc|icons|lintian|man|metainfo|partida)(/|$))' |
         grep -v -E '^\./(usr/((games|share|lib|lib/games|lib/games/partida)/?)?)?$' || true)
[ -z "$extras" ] || falhar "files outside the expected places: $extras"
cmp -s <(gzip -dc "$RAIZ/usr/share/doc/partida/changelog.gz" | head -1) <(echo "partida ($versao) unstable; urgency=medium") ||
  falhar "the changelog's first line is not this version's: $(gzip -dc "$RAIZ/usr/share/doc/partida/changelog.gz" | head -1)"

# What software centres list: valid AppStream naming the menu entry and the program; the
# whole tree is checked, so the menu entry it names must be there and agree with it. (No
# network: the web site is a setting, and its screenshot is published apart.)
if command -v appstreamcli > /dev/null; then
  appstreamcli validate-tree --no-net "$RAIZ" > "$TMP/appstream.txt" 2>&1 ||
    falhar "appstreamcli refused the metadata: $(cat "$TMP/appstream.txt")"
fi
for linha in '<launchable type="desktop-id">partida.desktop</launchable>' '<binary>partida</binary>' \
             "<release version=\"$versao\"" 'partida.png</image>' '<content_rating type="oars-1.1"/>'; do
  grep -qF "$linha" "$RAIZ/$METAINFO" || falhar "the metadata holds no $linha"
done

# The menu entry opens the day's match without a terminal, and tells the program so: a
# refusal is then shown in a message box too.
ENTRADA=$RAIZ/usr/share/applications/partida.desktop
for linha in 'Exec=partida --do-menu' 'Terminal=false' 'Type=Application' 'Icon=partida'; do
  grep -qx "$linha" "$ENTRADA" || falhar "the desktop entry has no line $linha"
done
grep -q '^Categories=.*Game;SportsGame;' "$ENTRADA" || falhar "the desktop entry is not in Game;SportsGame;"
grep -q '^Name=.' "$ENTRADA" && grep -q '^Comment=.' "$ENTRADA" || falhar "the desktop entry has no Name or Comment"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$ENTRADA" || falhar "desktop-file-validate refused the entry"
fi
grep -q '<svg' "$RAIZ/usr/share/icons/hicolor/scalable/apps/partida.svg" || falhar "the icon is not an SVG picture"

# The manual page is the usage text in roff, in the games section.
pagina=$(gzip -dc "$RAIZ/usr/share/man/man6/partida.6.gz")
[[ "$pagina" == *'.TH PARTIDA 6 '* ]] || falhar "the manual page has no .TH PARTIDA 6"
for secao in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS "EXIT STATUS" FILES "SEE ALSO"; do
  grep -qx ".SH $secao" <<< "$pagina" || falhar "the manual page has no $secao section"
done
grep -A3 -x ".SH OPTIONS" <<< "$pagina" | grep -q '^  \\-C DIR' || falhar "OPTIONS does not open with the first option"
grep -A2 -x ".SH EXIT STATUS" <<< "$pagina" | grep -q '^Exit status: 0' || falhar "EXIT STATUS does not hold the statuses"
[[ "$pagina" == *'\-\-sem\-tela'* && "$pagina" == *share/partida/data* ]] ||
  falhar "the manual page holds no usage text or no word of share/partida/data"
# Every option the page describes is in its synopsis (the page read without roff's \-).
sinopse=$(sed -n '/^\.SH SYNOPSIS$/,/^\.SH /p' <<< "$pagina" | sed 's/\\-/-/g')
while read -r opcao; do
  grep -qE -- "(^|[[ ])$opcao([] ]|\$)" <<< "$sinopse" || falhar "the synopsis lacks $opcao"
done < <(sed -n '/^\.SH OPTIONS$/,/^\.SH /p' <<< "$pagina" | sed 's/\\-/-/g' | grep -oE '^  --?[a-zA-Z][a-zA-Z-]*' |
         sed 's/^  //' | grep -vxF -e -h -e --help -e --version)
# It points a developer to the library: its header, pkg-config's module, the Python module.
ver_tambem=$(sed -n '/^\.SH SEE ALSO$/,$p' <<< "$pagina")
for nome in include/partida.h pkgconfig/partida.pc 'import partida' biblioteca.md; do
  grep -qF "$nome" <<< "$ver_tambem" || falhar "SEE ALSO does not name $nome"
done
if command -v man > /dev/null; then
  texto=$(MANWIDTH=100 man -l "$RAIZ/usr/share/man/man6/partida.6.gz" 2> "$TMP/man.err") ||
    falhar "man could not render the page: $(cat "$TMP/man.err")"
  [[ "$texto" == *'--sem-tela'* && "$texto" == *'PARTIDA(6)'* ]] || falhar "the rendered page lacks the usage: $texto"
fi

# The league in the package is the default one, untouched: the same as a fresh tree from the
# generator, whatever the project root's data/ holds. Its crest paths lead to files in it.
(mkdir "$TMP/fresca" && cd "$TMP/fresca" && ASAN_OPTIONS=detect_leaks=0 "$GERAR_DADOS" > /dev/null) ||
  falhar "gerar_dados could not make a fresh tree"
diff -r "$TMP/fresca/data" "$RAIZ/usr/share/partida/data" > "$TMP/diferencas.txt" ||
  falhar "the packaged league is not the default one: $(head -20 "$TMP/diferencas.txt")"
while read -r caminho; do
  [ -f "$RAIZ/usr/share/partida/$caminho" ] || falhar "times.txt names $caminho, not in the package"
done < <(tr ' ' '\n' < "$RAIZ/usr/share/partida/data/config/times.txt" | grep '^data/')

# Checks the one JSON result line of a headless match.
resultado_valido() {
  [ "$(printf '%s\n' "$1" | wc -l)" -eq 1 ] && [[ "$1" == '{'*'"placar":['*'}' ]]
}

# The packaged program with the packaged league as its working directory's data/.
linha=$(cd "$RAIZ/usr/share/partida" && "$RAIZ/usr/games/partida" --sem-tela --semente 7) ||
  falhar "the packaged program did not play from usr/share/partida"
resultado_valido "$linha" || falhar "from usr/share/partida, not the result line: $linha"

# From an empty folder, with no data/, it finds the league installed beside it.
mkdir "$TMP/vazio"
status=0
linha=$(cd "$TMP/vazio" && "$RAIZ/usr/games/partida" --sem-tela --semente 7 2> "$TMP/erros.txt") || status=$?
[ "$status" -eq 0 ] ||
  falhar "from an empty folder the packaged program gave status $status: $(cat "$TMP/erros.txt")"
resultado_valido "$linha" || falhar "from an empty folder, not the result line: $linha"
[ -z "$(ls -A "$TMP/vazio")" ] || falhar "the program left files in its working directory: $(ls -A "$TMP/vazio")"

# Any pairing of the installed league, by name, headless; its fixture file is left as it was.
lista_antes=$(sha256sum "$RAIZ/usr/share/partida/data/config/lista.txt")
status=0
par=$(cd "$TMP/vazio" && "$RAIZ/usr/games/partida" --sem-tela --semente 7 --mandante 'estrela do oeste' \
  --visitante GCB --formacoes 1,4 2> "$TMP/erros.txt") || status=$?
[ "$status" -eq 0 ] || falhar "--mandante/--visitante from an empty folder gave status $status: $(cat "$TMP/erros.txt")"
# The installed league is the default one, with its rules profile named after the seed.
[[ "$par" =~ ^\{\"semente\":7,\"regras\":\"[0-9a-f]{16}\",\"mandante\":\"Estrela\ do\ Oeste\",\"visitante\":\"Grêmio\ Campo\ Belo\", ]] ||
  falhar "not the pairing asked for: $par"
[ "$(sha256sum "$RAIZ/usr/share/partida/data/config/lista.txt")" = "$lista_antes" ] || falhar "the pairing wrote lista.txt"
# The library as its packages install it: a C program built through the packaged pkg-config
# file, and the packaged Python module, each playing the packaged league's match as the
# packaged program does.
BIB=$TMP/biblioteca
for pacote in "$LIB" "$DEV" "$PY"; do dpkg-deb -x "$pacote" "$BIB"; done
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
for arquivo in "usr/lib/$multiarch/libpartida.so.2" "usr/lib/$multiarch/libpartida.so" usr/include/partida.h \
               "usr/lib/$multiarch/pkgconfig/partida.pc" "usr/lib/$multiarch/cmake/partida/partidaConfig.cmake" \
               usr/lib/python3/dist-packages/partida/__init__.py usr/share/doc/libpartida2/copyright; do
  [ -e "$BIB/$arquivo" ] || falhar "the library's packages hold no $arquivo"
done
# Stripped as the program is: the debugging information was most of their size.
file -L "$BIB/usr/lib/$multiarch/libpartida.so.2" | grep -q ', stripped' ||
  falhar "libpartida.so.2 is not stripped: $(file -L "$BIB/usr/lib/$multiarch/libpartida.so.2")"
[ "$(readelf -S -W "$BIB/usr/lib/$multiarch/libpartida.a" | grep -c '\.debug_')" -eq 0 ] ||
  falhar "libpartida.a holds debugging information"
esperada=$(cd "$RAIZ/usr/share/partida" && "$RAIZ/usr/games/partida" --sem-tela --semente 7 --mandante GCB --visitante EDO)
export LD_LIBRARY_PATH=$BIB/usr/lib/$multiarch
cc -std=c99 "$FONTE/examples/c/jogar.c" $(PKG_CONFIG_PATH=$BIB/usr/lib/$multiarch/pkgconfig pkg-config --cflags --libs partida) \
  -o "$TMP/jogar_c" 2> "$TMP/cc.txt" || falhar "a C program does not build on libpartida-dev: $(cat "$TMP/cc.txt")"
[ "$("$TMP/jogar_c" "$RAIZ/usr/share/partida" GCB EDO 7)" = "$esperada" ] ||
  falhar "the C program's line on the packaged library is not the packaged program's"
linha_py=$(PYTHONPATH=$BIB/usr/lib/python3/dist-packages /usr/bin/python3 -c \
  'import partida, sys; print(partida.Liga(sys.argv[1]).jogar_linha("GCB", "EDO", semente=7))' "$RAIZ/usr/share/partida") ||
  falhar "python3-partida did not play"
[ "$linha_py" = "$esperada" ] || falhar "python3-partida's line is not the packaged program's"
unset LD_LIBRARY_PATH

echo "packages: $(cd "$TMP/saida" && ls ./*.deb | tr '\n' ' ')"
echo "package $(basename "$DEB"): Depends: $depende"
echo "result line from an empty folder: $linha"
