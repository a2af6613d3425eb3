#!/bin/bash
# The engine a game links draws nothing: the shared library needs no media library and no X
# (ldd lists libc, libstdc++, libm, libgcc_s, zlib and pthread at most), and a C client built
# with nothing but it on its link line plays a match.
#   sem_midia.sh LIBRARY HEADER_FOLDER EXAMPLE.c LEAGUE_FOLDER
set -u
biblioteca=$1 cabecalhos=$2 exemplo=$3 liga=$4
falhar() { echo "FAIL: $*" >&2; exit 1; }
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

precisa=$(ldd "$biblioteca" | awk '{print $1}' | grep -v -E '^(linux-vdso|/lib64/ld-linux)' | sort)
for l in $precisa; do
  case "$l" in
    libc.so.*|libstdc++.so.*|libm.so.*|libgcc_s.so.*|libz.so.*|libpthread.so.*) ;;
    *) falhar "libpartida needs $l (ldd: $(echo $precisa))" ;;
  esac
done

# The client's link line: the library alone (no Allegro, no X11).
pasta=$(dirname "$biblioteca")
cc -std=c11 -Wall -o "$TMP/cliente" "$exemplo" -I"$cabecalhos" -L"$pasta" -lpartida ||
  falhar "a C client does not build against the library alone"
if objdump -p "$TMP/cliente" | grep NEEDED | grep -q -i -E 'alleg|X11'; then
  falhar "the client needs a media library: $(objdump -p "$TMP/cliente" | grep NEEDED)"
fi
saida=$(cd "$TMP" && LD_LIBRARY_PATH=$pasta ./cliente "$liga" GCB EDO 6 2>&1) || falhar "the client failed: $saida"
[[ "$saida" == *'"placar":['* ]] || falhar "the client printed no result line: $saida"
echo "libpartida needs $(echo $precisa | tr '\n' ' '); a client linked with it alone plays a match"
