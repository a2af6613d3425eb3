#!/usr/bin/env bash
# The real program half a minute in: the players have left their corners and spread
# over the pitch, the clock runs. The screenshot is kept in the build tree.
set -euo pipefail
source "$(dirname "$0")/comum.sh"

preparar_teste "$@"
preparar_artefatos

iniciar_partida
sleep 1
foto comeco
sleep 29
foto meio
cp "$TMP/meio.png" "$ARTEFATOS/em_jogo_30s.png"

# 30 s after start-up: about 14 s of play at 20 match seconds a second. How long the
# players take to walk on depends on the frames drawn, which a busy machine slows, so
# the clock is held only to having started and to running no faster than real time;
# that it runs is seen in a later screenshot (a second apart, up to five times: a
# replay holds it for a few seconds).
t=$(relogio meio)
[ "$t" -gt 0 ] && [ "$t" -le 320 ] || falhar "the clock reads $t s half a minute in"
depois=$t
for _ in 1 2 3 4 5; do
  sleep 1
  foto depois
  depois=$(relogio depois)
  [ "$depois" -gt "$t" ] && break
done
[ "$depois" -gt "$t" ] || falhar "the clock stood at $t s for five seconds"

# The pitch (below the top strip, above the bottom one) has changed in many places:
# 22 players who walked on from the top corners.
diferentes=$(compare -metric AE -extract 800x490+0+96 "$TMP/comeco.png" "$TMP/meio.png" null: 2>&1 || true)
[ "${diferentes%%.*}" -gt 5000 ] || falhar "the pitch hardly changed ($diferentes pixels)"

# Bodies spread over the pitch: the players' pixels (not the grass's greens or the
# white lines) in each third of the pitch's width.
for terco in 0 1 2; do
  x=$((terco * 260 + 10))
  n=$(convert "$TMP/meio.png" -crop "260x480+$x+100" +repage -fx 'g > r + 0.1 && g > b ? 0 : (r > 0.9 && g > 0.9 && b > 0.9 ? 0 : 1)' \
        -format '%[fx:int(mean*w*h)]' info:)
  [ "$n" -gt 150 ] || falhar "hardly anybody in third $terco of the pitch ($n pixels)"
done

segurar Escape
wait "$PID" || true
echo "clock $t s, then $depois s; $diferentes pitch pixels changed; screenshot $ARTEFATOS/em_jogo_30s.png"
