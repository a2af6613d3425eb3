#!/bin/bash
# make notas's tool on the test league: a mid-table club, each rating +20 for its squad (the
# keeper's saving too), a season each beside the league unchanged: a line for every rating
# and one for all together, which must win points. The test league has no rules profile, so
# the ratings only a profile plays change nothing to the point. The league's own folder is
# read, never written.
#   notas.sh SOURCE_DIR LIBRARY
set -u
fonte=$1 biblioteca=$2
falhar() { echo "FAIL: $*" >&2; exit 1; }
antes=$(find data -type f -exec md5sum {} + | sort)
saida=$(PYTHONPATH="$fonte/python" PARTIDA_BIBLIOTECA="$biblioteca" \
        python3 "$fonte/tools/calibrar/notas.py" . 1 1 --todas 1 2>&1) || falhar "status $?: $saida"
grep -qE '^.+ \(cod [0-9]+\), 1 seasons of division 1, seeds 1 on: [0-9.]+ points a season unchanged$' <<<"$saida" ||
  falhar "the header: $saida"
for nota in velocidade passe chute finta desarme intercep forca resistencia cabeceio cruzamento defesa+reflexo everything; do
  grep -qE "^$(sed 's/+/\\+/' <<<"$nota") +[0-9.]+ +[-+][0-9.]+$" <<<"$saida" || falhar "no line for $nota: $saida"
done
for nota in passe chute intercep forca resistencia cabeceio cruzamento defesa+reflexo; do
  grep -qE "^$(sed 's/+/\\+/' <<<"$nota") +[0-9.]+ +\+0\.0$" <<<"$saida" || falhar "$nota moved a league without a profile: $saida"
done
grep -qE '^desarme +[0-9.]+ +\+[1-9]' <<<"$saida" || falhar "tackling gained nothing: $saida"
[ "$(find data -type f -exec md5sum {} + | sort)" = "$antes" ] || falhar "the league's files were changed"
echo "notas: ok"
