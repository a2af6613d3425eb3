#!/usr/bin/env bash
# The real program half a minute in: the players have left their corners and spread
# over the pitch, the clock runs. The match is recorded headless with a pause 30 s after
# start-up and played back in the window at eight times its pace, so the screen holds
# that frame whatever the load. The screenshot is kept in the build tree.
set -euo pipefail
source "$(dirname "$0")/comum.sh"

preparar_teste "$@"
preparar_artefatos
GRAVAR_COM_PAUSA=$(realpath "$5")
FIGURAS=$PWD/data/texturas/InGame

"$GRAVAR_COM_PAUSA" "$TMP/meio.rec" 1 $((64 * 240)) $((30 * 64)) > /dev/null
iniciar_partida --rever "$TMP/meio.rec" --vezes 8
esperar_pausa meio
guardar_foto meio "$ARTEFATOS/em_jogo_30s.png"

# 30 s after start-up: about 14 s of play at 20 match seconds a second.
t=$(relogio meio)
[ "$t" -gt 200 ] && [ "$t" -le 320 ] || falhar "the clock reads $t s half a minute in"

# The pitch (below the top strip, above the bottom one), the pause picture painted out,
# against the bare pitch: 22 players who walked on from the top corners changed it in
# many places, and their pixels (not the grass's greens or the white lines) are in each
# third of its width.
SEM_PAUSA=(-fill black -draw "rectangle 250,300 549,399")
convert "$TMP/meio.bmp" "${SEM_PAUSA[@]}" "$TMP/meio_sem_pausa.png"
convert "$FIGURAS/back2.bmp" "${SEM_PAUSA[@]}" "$TMP/campo.png"
diferentes=$(compare -metric AE -extract 800x490+0+96 "$TMP/campo.png" "$TMP/meio_sem_pausa.png" null: 2>&1 || true)
[ "${diferentes%%.*}" -gt 5000 ] || falhar "the pitch hardly changed ($diferentes pixels)"
for terco in 0 1 2; do
  x=$((terco * 260 + 10))
  n=$(convert "$TMP/meio_sem_pausa.png" -crop "260x480+$x+100" +repage \
        -fx 'r + g + b < 0.05 ? 0 : (g > r + 0.1 && g > b ? 0 : (r > 0.9 && g > 0.9 && b > 0.9 ? 0 : 1))' \
        -format '%[fx:int(mean*w*h)]' info:)
  [ "$n" -gt 150 ] || falhar "hardly anybody in third $terco of the pitch ($n pixels)"
done

# Left by its viewer before full time, a recording played back is no result: status 3,
# and its line says where it was left.
segurar Escape
status=0
wait "$PID" || status=$?
PID=""
[ "$status" -eq 3 ] || falhar "exit status $status after Escape"
grep -q '"fim":{"motivo":"interrompida"' "$TMP/saida.txt" || falhar "the line after Escape: $(cat "$TMP/saida.txt")"
echo "clock $t s; $diferentes pitch pixels changed; screenshot $ARTEFATOS/em_jogo_30s.png"
