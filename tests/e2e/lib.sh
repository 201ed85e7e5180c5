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

# Flow helpers
# The menu's buttons, the game over's score, the name entry's field and the message box.

# A screenshot for polling, overwritten each time.
shot_quietly() {
  import -window root "$WORK/poll.png"
  echo "$WORK/poll.png"
}

# Reads a picture as one line of text; the picture is enlarged and cut to black and white
# at the threshold given (per cent). After it: a character whitelist (or ""), and "dark"
# for dark text on a light ground.
ocr_line() {
  local picture=$1 threshold=$2 characters=${3:-} ink=${4:-light}
  local negate=(-negate)
  [ "$ink" = dark ] && negate=()
  convert "$picture" -resize 400% -colorspace Gray -threshold "$threshold%" "${negate[@]}" \
    "$WORK/line.png"
  local options=()
  [ -n "$characters" ] && options=(-c tessedit_char_whitelist="$characters")
  tesseract "$WORK/line.png" stdout --psm 7 "${options[@]}" 2>/dev/null |
    tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
}

# One line from a rectangle of the game window (client coordinates) in a screenshot:
# read_line <shot> x y w h <threshold> [characters] [dark].
read_line() {
  local shot=$1 x=$2 y=$3 w=$4 h=$5
  shift 5
  local ox oy
  read -r ox oy < <(window_origin)
  convert "$shot" -crop "${w}x${h}+$((ox + x))+$((oy + y))" +repage "$WORK/crop.png"
  ocr_line "$WORK/crop.png" "$@"
}

# New Game, then Easy: the game starts and the player stands at its start.
start_easy_game() {
  click_at 88 176
  wait_for 10 "the difficulty items" difficulty_items_shown
  click_at 332 128
}

difficulty_items_shown() {
  [[ "$(read_text "$(shot_quietly)" 288 120 89 16)" == *"Easy"* ]]
}

menu_shown() {
  window_is 688x453 && [[ "$(read_text "$(shot_quietly)" 24 168 129 16)" == *"New Game"* ]]
}

window_is() { [ "$(window_size)" = "$1" ]; }

# The game over's score line, e.g. "Score: 0", read as digits only where digits stand.
game_over_score() {
  read_line "$(shot_quietly)" 0 336 688 22 50 "Score:-0123456789 "
}

game_over_shown() { [[ "$(game_over_score)" == Score:* ]]; }

# The name entry's field (inside its border) shows the text given.
field_shows() {
  [[ "$(read_line "$(shot_quietly)" 106 82 117 17 60 "" dark)" == *"$1"* ]]
}

# The error box: the other top-level window titled "Vorezore" (its name is UTF-8 only,
# which xdotool's name search does not read).
message_box() {
  local game
  game=$(printf '0x%x' "$WINDOW")
  xwininfo -root -tree | awk -v game="$game" '/"Vorezore"/ && $1 != game {print $1; exit}'
}

message_box_shown() { [ -n "$(message_box)" ]; }
message_box_gone() { [ -z "$(message_box)" ]; }

# The box's message: the upper half of the box, above its button.
message_box_text() {
  local geometry
  geometry=$(xwininfo -id "$(message_box)" | awk '
    /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" int(h / 2) "+" x "+" y}')
  import -window root "$WORK/box.png"
  convert "$WORK/box.png" -crop "$geometry" +repage "$WORK/box-text.png"
  ocr_line "$WORK/box-text.png" 35 \
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789'./: "
}

close_message_box() {
  xdotool windowfocus --sync "$(message_box)"
  press Return
  wait_for 10 "the message box to close" message_box_gone
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
}

# A value of the play folder's hsc.res as stored: stored_value <section> <key>.
stored_value() {
  awk -v section="[$1]" -v key="$2" '
    {sub(/\r$/, "")}
    /^\[/ {inside = ($0 == section); next}
    inside && index($0, key "=") == 1 {print substr($0, length(key) + 2); exit}' "$PLAY/hsc.res"
}
