#!/usr/bin/env bash
# The real program in a private X server, measured from outside:
#   - start-up: from the program's exec to its first frame on screen (median of 5 runs,
#     through a probe on the screen copy; needs perf and the rights to place probes);
#   - processor share: the process's processor time (all its threads) over 20 s of
#     paced open play, from 2 s after the kick-off sequence ends, replays on;
#   - resident memory then (current and peak), each thread's share and wake-ups;
#   - the frames per second it reaches in fast mode (keypad plus), as it shows them,
#     read five times 1.5 s apart;
#   - the floor under the share: the library alone with the match's timers, a window
#     and sound (bench/piso_biblioteca, when built beside the program).
# usage: bench/medir_programa.sh <partida> [ler_tela] [seconds of play]
# Run from the project root (the program reads data/ from its working directory).
set -euo pipefail
PARTIDA=$(realpath "$1")
LER_TELA=${2:+$(realpath "$2")}
SEGUNDOS=${3:-20}

if [ -z "${MEDIR_XVFB:-}" ]; then
  export MEDIR_XVFB=1
  # -noreset: the program must not meet a server resetting as a client leaves (see tests/e2e/comum.sh).
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$@"
fi

TMP=$(mktemp -d)
PID=""
SONDA=""
limpar() {
  [ -n "$PID" ] && kill "$PID" 2>/dev/null || true
  [ -n "$SONDA" ] && perf probe -q -d "$SONDA" 2>/dev/null || true
  rm -rf "$TMP"
}
trap limpar EXIT

# Sound goes to a null device, so the mixer runs as it would for a user.
export HOME="$TMP"
cat > "$HOME/.asoundrc" <<ASOUND
pcm.!default {
  type file
  slave.pcm "null"
  file "/dev/null"
  format "raw"
}
ASOUND

ticks_processo() { awk '{print $14 + $15}' "/proc/$1/stat"; }
ticks_thread() { awk '{print $14 + $15}' "/proc/$1/task/$2/stat"; }
despertares_thread() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/task/$2/status"; }
HZ=$(getconf CLK_TCK)

# Start-up: a probe on the program's screen copy; the first hit is the first frame shown.
if command -v perf >/dev/null && perf probe -q -x "$PARTIDA" -a \
     'medir_primeiro=_ZN4jogo18plataforma_allegro7mostrarEP6BITMAP' 2>/dev/null; then
  SONDA="probe_partida:medir_primeiro"
  tempos=()
  for i in 1 2 3 4 5; do
    perf record -q -o "$TMP/arranque.data" -e sched:sched_process_exec -e "$SONDA" -- \
      timeout -s INT 3 "$PARTIDA" >/dev/null 2>&1 || true
    ms=$(perf script -i "$TMP/arranque.data" -F time,event 2>/dev/null | awk '
      /sched_process_exec/ && inicio == "" { inicio = $1 + 0 }
      /medir_primeiro/ && primeiro == "" && inicio != "" { primeiro = $1 + 0 }
      END { if (primeiro != "") printf "%.0f", (primeiro - inicio) * 1000 }')
    tempos+=("$ms")
  done
  mediana=$(printf '%s\n' "${tempos[@]}" | sort -n | sed -n 3p)
  echo "start-up to the first frame: ${mediana} ms (runs: ${tempos[*]})"
  perf probe -q -d "$SONDA" 2>/dev/null || true
  SONDA=""
else
  echo "start-up: not measured (perf probes unavailable)"
fi

# The paced program in open play.
"$PARTIDA" >/dev/null 2>"$TMP/erros.txt" &
PID=$!
sleep $((16 + 2))
declare -A antes despertares
for t in /proc/$PID/task/*; do
  antes[${t##*/}]=$(ticks_thread "$PID" "${t##*/}")
  despertares[${t##*/}]=$(despertares_thread "$PID" "${t##*/}")
done
a=$(ticks_processo "$PID")
sleep "$SEGUNDOS"
b=$(ticks_processo "$PID")
awk -v d=$((b - a)) -v s="$SEGUNDOS" -v hz="$HZ" \
  'BEGIN { printf "processor share over %d s of play: %.2f %% of one core\n", s, 100 * d / hz / s }'
for t in /proc/$PID/task/*; do
  id=${t##*/}
  [ -n "${antes[$id]:-}" ] || continue
  d=$(( $(ticks_thread "$PID" "$id") - ${antes[$id]} ))
  w=$(( $(despertares_thread "$PID" "$id") - ${despertares[$id]} ))
  papel="library"
  [ "$id" = "$PID" ] && papel="main"
  awk -v id="$id" -v papel="$papel" -v d="$d" -v w="$w" -v s="$SEGUNDOS" -v hz="$HZ" \
    'BEGIN { printf "  thread %s (%s): %.2f %%, %.0f wake-ups a second\n", id, papel, 100 * d / hz / s, w / s }'
done
grep -E '^(VmRSS|VmHWM)' "/proc/$PID/status" | sed 's/^/  /'

# Fast mode: the frame rate the program shows at (730, 15) after a few seconds.
if [ -n "$LER_TELA" ]; then
  JANELA=$(xdotool search --onlyvisible --name 'partida' | head -n1)
  xdotool keydown KP_Add; sleep 0.3; xdotool keyup KP_Add
  leituras=()
  for i in 1 2 3 4 5; do
    sleep 1.5
    import -window "$JANELA" "$TMP/rapido.png"
    convert "$TMP/rapido.png" "BMP3:$TMP/rapido.bmp"
    leituras+=("$("$LER_TELA" "$TMP/rapido.bmp" 730 15 9 | sed 's/^FPS: *//')")
  done
  echo "fast mode, frames a second as shown: ${leituras[*]}"
  xdotool keydown KP_Subtract; sleep 0.3; xdotool keyup KP_Subtract
fi
kill "$PID" 2>/dev/null || true
wait "$PID" 2>/dev/null || true
PID=""

PISO="$(dirname "$PARTIDA")/bench/piso_biblioteca"
if [ -x "$PISO" ]; then
  "$PISO" $((SEGUNDOS + 10)) >/dev/null 2>&1 &
  PID=$!
  sleep 5
  a=$(ticks_processo "$PID")
  sleep "$SEGUNDOS"
  b=$(ticks_processo "$PID")
  awk -v d=$((b - a)) -v s="$SEGUNDOS" -v hz="$HZ" \
    'BEGIN { printf "the library alone (window, sound, the timers): %.2f %% of one core\n", 100 * d / hz / s }'
  kill "$PID" 2>/dev/null || true
  wait "$PID" 2>/dev/null || true
  PID=""
fi
