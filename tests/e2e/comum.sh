# Shared helpers of the end-to-end tests: a private X server, the program's window,
# key presses, screenshots read back with ler_tela, and sound captured to a file.

falhar() { echo "FAIL: $*" >&2; exit 1; }

# Runs the rest of the calling script inside its own Xvfb, once. Scripts started side by
# side look for a free display from different numbers, so that they seldom race for one.
# -noreset: an X server resets when its last client leaves, and a program connecting in
# that moment is turned away; the scripts' xdotool calls come and go while the program
# starts, so without it the program now and then found no display.
dentro_do_xvfb() {
  if [ -z "${PARTIDA_E2E_XVFB:-}" ]; then
    export PARTIDA_E2E_XVFB=1
    exec xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 1024x768x24 -noreset" bash "$0" "$@"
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

# What every script that plays starts with, given the script's own arguments (the
# program, ler_tela and pedir_fechamento, as the build passes them): its own X server,
# the three in $PARTIDA, $LER_TELA and $PEDIR_FECHAMENTO (and foto_janela, built beside
# ler_tela, in $FOTO_JANELA), a folder of its own in $TMP,
# and a home whose sound goes to $TMP/som.raw. On exit the program ($PID), if it still
# runs, is ended and the folder removed; a script that keeps more on exit sets its own
# trap, which calls encerrar_teste last.
preparar_teste() {
  dentro_do_xvfb "$@"
  PARTIDA=$(realpath "$1")
  LER_TELA=$(realpath "$2")
  FIGURA_PAUSA="$PWD/data/texturas/InGame/pausado.bmp"
  PEDIR_FECHAMENTO=$(realpath "$3")
  FOTO_JANELA="$(dirname "$LER_TELA")/foto_janela"
  TMP=$(mktemp -d)
  PID=""
  trap encerrar_teste EXIT
  preparar_som
}

encerrar_teste() {
  [ -z "${PID:-}" ] || kill "$PID" 2>/dev/null || true
  rm -rf "$TMP"
}

# The folder beside the program where screenshots are kept, in $ARTEFATOS.
preparar_artefatos() {
  ARTEFATOS="$(dirname "$PARTIDA")/artefatos"
  mkdir -p "$ARTEFATOS"
}

# Starts the program with arguments "$@", its output in $TMP/saida.txt and its errors
# in $TMP/erros.txt, and waits for its window: the process in $PID, the window in $JANELA.
iniciar_partida() {
  "$PARTIDA" "$@" > "$TMP/saida.txt" 2> "$TMP/erros.txt" &
  PID=$!
  JANELA=$(esperar_janela "$PID")
}

# Waits up to $2 s for a visible window that `xdotool search --onlyvisible $4...` finds
# and prints its id; fails with $3 when none appears, or at once when process $1 (if
# given) has ended. The limits are generous: on a busy machine the program is slow to
# open its window and to play a half, and a program that ended is seen at once.
esperar_por_janela() {
  local pid=$1 limite=$2 sem_janela=$3 id="" fim
  shift 3
  fim=$((SECONDS + limite))
  while [ "$SECONDS" -le "$fim" ]; do
    [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null ||
      falhar "the program ended before opening the window; it said: $(cat "${TMP:-/nonexistent}/erros.txt" 2>/dev/null)"
    id=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  falhar "$sem_janela"
}

# Waits for the program's window and prints its id.
esperar_janela() { esperar_por_janela "$1" 60 "no window appeared" --name 'partida'; }

# Holds a key for a moment: the program reads held keys once a frame. Where what the key
# does must happen, segurar_ate holds it until it has.
segurar() {
  xdotool keydown "$@"
  sleep 0.3
  xdotool keyup "$@"
}

# Holds key(s) $2... down until command $1 succeeds (looked at every 0.1 s, for at most
# 60 s), then lets go; fails if it never does. The program reads held keys once a frame,
# and a busy machine may draw no frame for a while: a key held for a set time could fall
# between two frames.
segurar_ate() {
  local condicao=$1 fim=$((SECONDS + 60)) certo=0
  shift
  xdotool keydown "$@"
  while [ "$SECONDS" -le "$fim" ]; do
    if $condicao; then certo=1; break; fi
    sleep 0.1
  done
  xdotool keyup "$@"
  [ "$certo" -eq 1 ]
}

# The program ($PID) has ended.
terminou() { ! kill -0 "$PID" 2>/dev/null; }

# The window shows the pause picture (screenshot in $TMP/$1, tela_pausa when not given).
pausado() {
  local nome=${1:-tela_pausa}
  foto "$nome"
  [ "$(ler_figura "$nome" 250 300 "$FIGURA_PAUSA")" = 1 ]
}
em_jogo() { ! pausado; }

# Looks until a recorded match played back shows its pause picture, the screenshot then in
# $TMP/$1. The program plays on only as the recording says, so however long this takes,
# the frame is the same. Fails if the program ends, or shows a message box, first.
esperar_pausa() {
  while :; do
    kill -0 "$PID" 2>/dev/null || falhar "the program ended before the pause: $(cat "$TMP/erros.txt")"
    if [ -d "$TMP/caixas" ] && [ "$(caixas_abertas)" -gt 0 ]; then
      falhar "a message box came and the screen never showed the pause"
    fi
    sleep 0.2
    pausado "$1" && return
  done
}

# Screenshot of the window in $TMP/$1.bmp, a 24-bit BMP that ler_tela, the library and
# ImageMagick read (foto_janela: a look costs milliseconds, where import and a conversion
# cost a fifth of a second of processor, most of a whole match's test).
foto() { "$FOTO_JANELA" "$JANELA" "$TMP/$1.bmp"; }
# Screenshot $1 kept as $2 (a PNG path), for a person to look at.
guardar_foto() { convert "$TMP/$1.bmp" "$2"; }

ler() { "$LER_TELA" "$TMP/$1.bmp" "$2" "$3" "$4"; }
# Which of the pictures $4... is drawn at ($2, $3) of screenshot $1 (1 for the first),
# or 0 for none.
ler_figura() { "$LER_TELA" --figura "$TMP/$1.bmp" "$2" "$3" "${@:4}"; }

# The match clock of a screenshot in match seconds.
relogio() {
  local texto
  texto=$(ler "$1" 620 50 20)
  [[ "$texto" =~ ^Tempo\ de\ Jogo:\ ([0-9]+):([0-9]+)$ ]] || falhar "clock unreadable in $1: '$texto'"
  echo $((10#${BASH_REMATCH[1]} * 60 + 10#${BASH_REMATCH[2]}))
}

# Screenshot $1 taken again, up to 20 times, until its clock can be read: the players
# walk on over the top strip in the first seconds of a half and may hide it.
foto_com_relogio() {
  for _ in $(seq 1 20); do
    foto "$1"
    [ -n "$(ler_relogio "$1")" ] && return
    sleep 0.2
  done
}

# Processor time (in clock ticks) the program used over the next 2 s.
cpu_em_2s() {
  local a b
  a=$(awk '{print $14 + $15}' "/proc/$PID/stat")
  sleep 2
  b=$(awk '{print $14 + $15}' "/proc/$PID/stat")
  echo $((b - a))
}

# Waits until the window shows the match clock (the first frames are drawn).
esperar_relogio() {
  for _ in $(seq 1 100); do
    foto relogio_visivel
    [[ "$(ler relogio_visivel 620 50 20)" == "Tempo de Jogo: "* ]] && return
    sleep 0.1
  done
  falhar "the match clock never showed"
}

# The match in the window ($PID) played to its end in fast mode, keypad + held until the
# first box (a replay still showing reads no keypad), both boxes closed as a user closes
# them; the program must end with status 0.
ate_o_apito_final() {
  local caixa status=0
  xdotool keydown KP_Add
  caixa=$(janela_caixa)
  xdotool keyup KP_Add
  fechar_caixa "$caixa"
  fechar_caixa "$(janela_caixa)"
  esperar_fim "$PID" 30 || falhar "the program is still running after the result box"
  wait "$PID" || status=$?
  PID=""
  [ "$status" -eq 0 ] || falhar "exit status $status: $(cat "$TMP/erros.txt")"
}

# Waits up to $2 s for process $1 to end; fails (status 1) if it does not.
esperar_fim() {
  local pid=$1 segundos=$2
  for _ in $(seq 1 $((segundos * 10))); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# The text drawn centred on x = $2 in row $3 of screenshot $1, in a text and a
# background colour (the two colours of its middle 32 pixels). Every pixel of the text's
# cells is in one of the two, so its extent is the run of such columns around the centre;
# a run that goes on past the text's end on one side (a panel in the same colours) is
# cut to the other side's, the text being centred. The text is then read with each of
# the two colours as the ink, made white on black for ler_tela, and the reading with
# fewer unknown cells ('?': letters the reader lacks, such as accented ones) is printed.
# Empty where no text is drawn.
ler_centrado() { ler_texto_em "$1" "$2" "$3" centrado; }

# The text of screenshot $1 over the point ($2, $3), wherever it begins and ends: a text
# of two colours drawn over other colours (a club's name, moved off centre to stay in its
# half of the panel).
ler_em_volta() { ler_texto_em "$1" "$2" "$3" livre; }

ler_texto_em() {
  local nome=$1 cx=$2 y=$3 modo=$4 extensao n x0 cores cor texto erros melhor="" erros_melhor=999999
  extensao=$(convert "$TMP/$nome.bmp" -crop "800x8+0+$y" +repage -depth 8 txt:- | awk -v cx="$cx" -v modo="$modo" '
    function so_do_texto(x,   j) {
      for (j = 0; j < 8; j++) if (!((x, j) in pixel) || !(pixel[x, j] in meio)) return 0
      return 1
    }
    NR > 1 {
      split($1, p, /[,:]/)
      match($0, /#[0-9A-F]+/)
      pixel[p[1] + 0, p[2] + 0] = substr($0, RSTART, 7)
    }
    END {
      for (x = cx - 16; x < cx + 16; x++) for (j = 0; j < 8; j++) if ((x, j) in pixel) meio[pixel[x, j]] = 1
      k = 0
      for (c in meio) { k++; lista = lista " " c }
      if (k != 2) exit
      for (e = cx; so_do_texto(e - 1); e--) {}
      for (d = cx; so_do_texto(d); d++) {}
      if (modo == "livre") { print int((d - e) / 8), e lista; exit }
      n = int((cx - e < d - cx ? cx - e : d - cx) / 4)
      print n, cx - 4 * n lista
    }')
  [ -n "$extensao" ] || return 0
  read -r n x0 cores <<< "$extensao"
  [ "$n" -gt 0 ] || return 0
  for cor in $cores; do
    convert "$TMP/$nome.bmp" -crop "800x8+0+$y" +repage -fill '#010203' +opaque "$cor" \
      -fill white -opaque "$cor" -fill black -opaque '#010203' "BMP3:$TMP/$nome.tinta.bmp"
    texto=$(ler "$nome.tinta" "$x0" 0 "$n")
    erros=${texto//[^?]/}
    if [ ${#erros} -lt "$erros_melhor" ]; then
      melhor=$texto
      erros_melhor=${#erros}
    fi
  done
  echo "$melhor" | sed 's/^ *//; s/ *$//'
}

# The commentary line of screenshot $1: the text centred under the pitch at (400, 650)
# in the ball holder's club colours, which swap while a goal is celebrated.
ler_narracao() { ler_centrado "$1" 400 650; }

# The score digit drawn at x $2 of the top of screenshot $1: the digit picture of the
# data tree whose every opaque pixel is on the screen as it is in the picture; '-' if
# none is (a score of ten or more leaves the place empty).
digito_placar() {
  local nome=$1 x=$2 d figura
  for d in 0 1 2 3 4 5 6 7 8 9; do
    figura="$DADOS/texturas/InGame/$d.bmp"
    convert "$TMP/$nome.bmp" -crop "$(identify -format '%wx%h' "$figura")+$x+0" +repage "$TMP/digito.png"
    convert "$TMP/digito.png" \( "$figura" -transparent magenta \) -composite "$TMP/digito_sobre.png"
    if [ "$(compare -metric AE "$TMP/digito.png" "$TMP/digito_sobre.png" null: 2>&1)" = 0 ]; then
      echo "$d"
      return
    fi
  done
  echo "-"
}

# The match clock of a screenshot in match seconds, or nothing where it is unreadable.
ler_relogio() {
  local texto
  texto=$(ler "$1" 620 50 20)
  [[ "$texto" =~ ^Tempo\ de\ Jogo:\ ([0-9]+):([0-9]+)$ ]] || return 0
  echo $((10#${BASH_REMATCH[1]} * 60 + 10#${BASH_REMATCH[2]}))
}

# The library shows its message boxes with xmessage, the message as the last argument.
# A stand-in first on PATH keeps each box's arguments (NUL-separated) in
# $TMP/caixas/<n>, n counting from 1, and runs the real one.
registrar_caixas() {
  local real
  real=$(command -v xmessage) || falhar "xmessage is not installed"
  mkdir -p "$TMP/bin" "$TMP/caixas"
  cat > "$TMP/bin/xmessage" <<EOS
#!/bin/sh
n=\$(ls "$TMP/caixas" | wc -l)
printf '%s\0' "\$@" > "$TMP/caixas/\$((n + 1)).tmp"
mv "$TMP/caixas/\$((n + 1)).tmp" "$TMP/caixas/\$((n + 1))"
exec "$real" "\$@"
EOS
  chmod +x "$TMP/bin/xmessage"
  export PATH="$TMP/bin:$PATH"
}

caixas_abertas() { ls "$TMP/caixas" | grep -c -v '[.]tmp$' || true; }

# The message of box $1, without the library's final newline.
texto_caixa() {
  local args
  mapfile -d '' args < "$TMP/caixas/$1"
  printf '%s' "${args[-1]%$'\n'}"
}

# Waits for the program ($PID) to show a message box and prints the box's window id.
janela_caixa() {
  esperar_por_janela "$PID" 240 "the message box never appeared on the screen" --classname '^xmessage$'
}

# Closes message box window $1 as a user does: focus on it and a press of Return,
# which works its default button.
fechar_caixa() {
  local fim=$((SECONDS + 60))
  while [ "$SECONDS" -le "$fim" ]; do
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key Return
    for _ in $(seq 1 20); do
      xdotool search --onlyvisible --classname '^xmessage$' 2>/dev/null | grep -qx "$1" || return 0
      sleep 0.1
    done
  done
  falhar "Return did not close the message box"
}

# Loud samples (more than 1000 off the rest level) in $3 bytes of the captured sound
# from $2 % of its length on; $1 is the capture (unsigned 16-bit, as the library plays).
sons_fortes() {
  local inicio=$(($(stat -c %s "$1") * $2 / 100))
  od -An -v -tu2 -w2 -j "$((inicio / 2 * 2))" -N "$3" "$1" |
    awk '{ d = $1 - 32768; if (d > 1000 || d < -1000) n++ } END { print n + 0 }'
}
