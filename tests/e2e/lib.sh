# Shared steps of the end-to-end scenarios: a private X server, the real game in a fresh
# play folder, real input through XTEST, screenshots. Sourced by each scenario, which is
# started by CTest as:  <scenario>.sh <game binary> <Pictures folder>
set -euo pipefail

GAME=${1:?game binary}
PICTURES=${2:?Pictures folder}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vorezore-e2e.XXXXXX")
PLAY="$WORK/play"
SHOTS="${E2E_SHOTS:-$WORK/shots}"
mkdir -p "$PLAY" "$SHOTS"
cp -r "$PICTURES" "$PLAY/Pictures"

XVFB_PID=""
GAME_PID=""
WINDOW=""

cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ]; then
    import -window root "$SHOTS/failure.png" 2>/dev/null && echo "screen: $SHOTS/failure.png" >&2
    [ -z "${E2E_SHOTS:-}" ] && cp "$SHOTS/failure.png" "/tmp/vorezore-e2e-failure-$$.png" 2>/dev/null &&
      echo "kept as /tmp/vorezore-e2e-failure-$$.png" >&2
  fi
  [ -s "$WORK/stderr" ] && { echo "game stderr:" >&2; cat "$WORK/stderr" >&2; }
  exit 1
}

# Polls until the command succeeds, or fails the scenario after the given seconds.
wait_for() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -ge "$deadline" ] && fail "timed out waiting for $what"
    sleep 0.05
  done
}

start_display() {
  local fifo="$WORK/displayfd"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  local number
  read -r -t 20 number <"$fifo" || fail "Xvfb did not start"
  export DISPLAY=":$number"
}

# Starts the game in the play folder and waits for its window.
start_game() {
  (cd "$PLAY" && exec "$GAME" >"$WORK/stdout" 2>"$WORK/stderr") &
  GAME_PID=$!
  wait_for 20 "the game's window" find_game_window
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
}

find_game_window() {
  WINDOW=$(xdotool search --onlyvisible --pid "$GAME_PID" --name '^Vorezore$' 2>/dev/null | head -n 1)
  [ -n "$WINDOW" ]
}

game_running() { kill -0 "$GAME_PID" 2>/dev/null; }

# Width x height of the game's window, e.g. "688x453".
window_size() {
  xdotool getwindowgeometry "$WINDOW" | awk '/Geometry/ {print $2}'
}

window_origin() {
  xdotool getwindowgeometry "$WINDOW" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}'
}

# Clicks at (x, y) in the game window's client coordinates.
click_at() {
  local ox oy
  read -r ox oy < <(window_origin)
  xdotool mousemove --sync $((ox + $1)) $((oy + $2)) click 1
}

press() { xdotool key "$@"; }

# A screenshot of the whole screen, kept as $SHOTS/<name>.png.
shot() {
  import -window root "$SHOTS/$1.png"
  echo "$SHOTS/$1.png"
}

# The colour of one screen pixel of a screenshot, as "r,g,b".
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Text read from a rectangle of the game window (client coordinates) in a screenshot:
# light text on a dark ground by default, or "dark" text on a light one. The crop is
# enlarged and cut to black and white, which is what the OCR reads best.
read_text() {
  local shot=$1 x=$2 y=$3 w=$4 h=$5 ink=${6:-light}
  local ox oy
  read -r ox oy < <(window_origin)
  local negate=(-negate)
  [ "$ink" = dark ] && negate=()
  convert "$shot" -crop "${w}x${h}+$((ox + x))+$((oy + y))" +repage -resize 400% \
    -colorspace Gray -threshold 60% "${negate[@]}" "$WORK/ocr.png"
  tesseract "$WORK/ocr.png" stdout --psm 6 2>/dev/null | tr -s ' \n' ' ' | sed 's/ $//'
}
