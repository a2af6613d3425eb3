# Shared helpers of the end-to-end tests: a private X server, the program's window,
# key presses, screenshots read back with ler_tela, and sound captured to a file.

falhar() { echo "FAIL: $*" >&2; exit 1; }

# Runs the rest of the calling script inside its own Xvfb, once.
dentro_do_xvfb() {
  if [ -z "${PARTIDA_E2E_XVFB:-}" ]; then
    export PARTIDA_E2E_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
  fi
}

# A home whose ALSA default device writes everything played to $TMP/som.raw.
preparar_som() {
  export HOME="$TMP"
  cat > "$HOME/.asoundrc" <<ASOUND
pcm.!default {
  type file
  slave.pcm "null"
  file "$TMP/som.raw"
  format "raw"
}
ASOUND
}

# Waits for the program's window and prints its id.
esperar_janela() {
  local pid=$1 id=""
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || falhar "the program ended before opening its window"
    id=$(xdotool search --onlyvisible --name 'partida' 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  falhar "no window appeared"
}

# Holds a key for a moment: the program reads held keys once a frame.
segurar() {
  xdotool keydown "$@"
  sleep 0.3
  xdotool keyup "$@"
}

# Screenshot of the window as a BMP the library can read.
foto() {
  import -window "$JANELA" "$TMP/$1.png"
  convert "$TMP/$1.png" "BMP3:$TMP/$1.bmp"
}

ler() { "$LER_TELA" "$TMP/$1.bmp" "$2" "$3" "$4"; }

# The match clock of a screenshot in match seconds.
relogio() {
  local texto
  texto=$(ler "$1" 620 50 20)
  [[ "$texto" =~ ^Tempo\ de\ Jogo:\ ([0-9]+):([0-9]+)$ ]] || falhar "clock unreadable in $1: '$texto'"
  echo $((10#${BASH_REMATCH[1]} * 60 + 10#${BASH_REMATCH[2]}))
}

# Processor time (in clock ticks) the program used over the next 2 s.
cpu_em_2s() {
  local a b
  a=$(awk '{print $14 + $15}' "/proc/$PID/stat")
  sleep 2
  b=$(awk '{print $14 + $15}' "/proc/$PID/stat")
  echo $((b - a))
}
