# Shared steps of the end-to-end scenarios: a private X server, the real game in a fresh
# play folder, real input through XTEST, screenshots. Sourced by each scenario, which is
# started by CTest as:  <scenario>.sh <game binary> <Pictures folder> <wm_close tool>
set -euo pipefail

GAME=${1:?game binary}
PICTURES=${2:?Pictures folder}
WM_CLOSE=${3:?wm_close tool}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vorezore-e2e.XXXXXX")
PLAY="$WORK/play"
SHOTS="${E2E_SHOTS:-$WORK/shots}"
mkdir -p "$PLAY" "$SHOTS"
cp -r "$PICTURES" "$PLAY/Pictures"

# The pictures that fill the menu and the play field, as the build made them.
BACKDROP="$PICTURES/gnarlba.jpg"
FIELD="$PICTURES/bkgr.jpg"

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

# The private X server's screen: "x y w h".
SCREEN_AREA="0 0 1024 768"

start_display() {
  local fifo="$WORK/displayfd"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  local number
  read -r -t 20 number <"$fifo" || fail "Xvfb did not start"
  export DISPLAY=":$number"
}

# Starts the game in the play folder without waiting for anything.
launch_game() {
  (cd "$PLAY" && exec "$GAME" >"$WORK/stdout" 2>"$WORK/stderr") &
  GAME_PID=$!
}

# Starts the game in the play folder and waits for its window.
start_game() {
  launch_game
  wait_for 20 "the game's window" find_game_window
  focus_game
}

focus_game() { xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true; }

find_game_window() {
  WINDOW=$(xdotool search --onlyvisible --pid "$GAME_PID" --name '^Vorezore$' 2>/dev/null | head -n 1)
  [ -n "$WINDOW" ]
}

game_running() { kill -0 "$GAME_PID" 2>/dev/null; }

# The desktop's close request to the game's window, as its close button or Alt+F4 sends.
close_request() { "$WM_CLOSE" "$WINDOW" || fail "could not send the close request"; }

# Waits for the game to end by itself and fails unless it exits with status 0.
expect_clean_exit() {
  local seconds=$1
  wait_for "$seconds" "the game to end" eval '! game_running'
  local status=0
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  [ "$status" -eq 0 ] || fail "the game ended with status $status"
}

# The message box: a dialog window of its own titled "Vorezore" (the game's own, or where
# the game finds no font, SDL's, drawn by a helper process: so it is found by its type,
# not by the game's process id). Sets BOX to its id and BOX_AREA to "x y w h" in screen
# pixels.
BOX=""
BOX_AREA=""
find_message_box() {
  local id
  for id in $(xwininfo -root -children 2>/dev/null | awk '$2 == "\"Vorezore\":" {print $1}'); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG || continue
    local info
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    grep -q 'Map State: IsViewable' <<<"$info" || continue
    BOX=$id
    BOX_AREA=$(awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                    /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y, w, h}' <<<"$info")
    return 0
  done
  return 1
}

no_message_box() { ! find_message_box; }

# The text of the message box in a screenshot, without its button row: the game's box
# (dark text on the dialog face, the OK button in the bottom 49 pixels), or with "sdl",
# SDL's (light text on dark, its button in the bottom 45). Its small font reads less
# cleanly than the game's labels: compare it with reads_as.
message_box_text() {
  local x y w h
  read -r x y w h <<<"$BOX_AREA"
  if [ "${2:-}" = sdl ]; then
    read_screen_text "$1" "$x" "$y" "$w" $((h - 45)) light 40
  else
    read_screen_text "$1" "$x" "$y" "$w" $((h - 49)) dark 60
  fi
}

# Fails unless the message box lies wholly on the screen, centred over the area "x y w h"
# (the game's window, or the screen), give or take two pixels.
expect_box_centred_over() {
  local x y w h bx by bw bh sx sy sw sh
  read -r x y w h <<<"$1"
  read -r bx by bw bh <<<"$BOX_AREA"
  read -r sx sy sw sh <<<"$SCREEN_AREA"
  local dx=$((2 * bx + bw - 2 * x - w)) dy=$((2 * by + bh - 2 * y - h))
  ((dx >= -4 && dx <= 4 && dy >= -4 && dy <= 4)) ||
    fail "the box at $BOX_AREA is not centred over $1"
  ((bx >= sx && by >= sy && bx + bw <= sx + sw && by + bh <= sy + sh)) ||
    fail "the box at $BOX_AREA runs off the screen $SCREEN_AREA"
}

# The number of single-character edits that turn one text into the other.
edit_distance() {
  awk -v a="$1" -v b="$2" 'BEGIN {
    n = length(a); m = length(b)
    for (j = 0; j <= m; j++) d[0, j] = j
    for (i = 1; i <= n; i++) {
      d[i, 0] = i
      for (j = 1; j <= m; j++) {
        cost = substr(a, i, 1) == substr(b, j, 1) ? 0 : 1
        best = d[i - 1, j - 1] + cost
        if (d[i - 1, j] + 1 < best) best = d[i - 1, j] + 1
        if (d[i, j - 1] + 1 < best) best = d[i, j - 1] + 1
        d[i, j] = best
      }
    }
    print d[n, m]
  }'
}

# Whether text read by the OCR is the expected text: blanks aside, with at most one
# character in twelve misread.
reads_as() {
  local got=${1// /} want=${2// /}
  local distance
  distance=$(edit_distance "$got" "$want")
  [ $((distance * 12)) -le ${#want} ]
}

# Presses the box's button with Return and waits until that box is gone. The next box
# may be up at once, and SDL's may even have the same window id: a box is told from the
# next by its id and its place.
close_message_box() {
  CLOSING_BOX="$BOX $BOX_AREA"
  xdotool windowfocus --sync "$BOX" 2>/dev/null || true
  xdotool key Return
  wait_for 10 "the message box to close" box_closed
}
box_closed() { ! find_message_box || [ "$BOX $BOX_AREA" != "$CLOSING_BOX" ]; }

# Width x height of the game's window, e.g. "688x453".
window_size() {
  xdotool getwindowgeometry "$WINDOW" | awk '/Geometry/ {print $2}'
}

window_origin() {
  xdotool getwindowgeometry "$WINDOW" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}'
}

# The game's window on the screen: "x y w h".
window_area() {
  local size
  size=$(window_size)
  echo "$(window_origin) ${size/x/ }"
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
# light text on a dark ground by default, or "dark" text on a light one.
read_text() {
  local shot=$1 x=$2 y=$3 w=$4 h=$5 ink=${6:-light}
  local ox oy
  read -r ox oy < <(window_origin)
  read_screen_text "$shot" $((ox + x)) $((oy + y)) "$w" "$h" "$ink"
}

# The same for a rectangle in screen pixels, read as a block of lines.
read_screen_text() {
  local shot=$1 x=$2 y=$3 w=$4 h=$5 ink=${6:-light} threshold=${7:-60}
  convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage "$WORK/crop.png"
  ocr "$WORK/crop.png" "$threshold" "$ink" 6
}

# Text in a picture: enlarged and cut to black and white at the threshold (per cent),
# which is what the OCR reads best; thin strokes want a lower threshold. Then the ink
# ("light" on dark, or "dark" on light), tesseract's page mode (6 a block, 7 one line), and
# optionally the only characters to expect.
ocr() {
  local picture=$1 threshold=$2 ink=$3 mode=$4 characters=${5:-}
  local negate=(-negate)
  [ "$ink" = dark ] && negate=()
  convert "$picture" -resize 400% -colorspace Gray -threshold "$threshold%" "${negate[@]}" \
    "$WORK/ocr.png"
  local options=()
  [ -n "$characters" ] && options=(-c tessedit_char_whitelist="$characters")
  # The OCR likes typographic quotes; the game writes plain ones.
  tesseract "$WORK/ocr.png" stdout --psm "$mode" "${options[@]}" 2>/dev/null |
    tr -s ' \n' ' ' | sed "s/^ //; s/ \$//; s/[‘’]/'/g; s/[“”]/\"/g"
}

# How many pixels of a rectangle of the game window (client coordinates) in a screenshot
# differ from the same rectangle of a picture file drawn at the window's top-left (the
# field and the menu backdrop both fill their windows); small differences (JPEG decoders,
# blending) do not count.
picture_diff() {
  local shot=$1 picture=$2 x=$3 y=$4 w=$5 h=$6
  local ox oy
  read -r ox oy < <(window_origin)
  convert "$shot" -crop "${w}x${h}+$((ox + x))+$((oy + y))" +repage "$WORK/diff-a.png"
  convert "$picture" -crop "${w}x${h}+${x}+${y}" +repage "$WORK/diff-b.png"
  compare -metric AE -fuzz 12% "$WORK/diff-a.png" "$WORK/diff-b.png" null: 2>&1 || true
}

# Polling checks on a fresh screenshot, for wait_for.
# The rectangle shows the picture file, all but at most `allowed` pixels.
screen_shows() {
  local picture=$1 x=$2 y=$3 w=$4 h=$5 allowed=$6
  import -window root "$WORK/poll.png"
  [ "$(picture_diff "$WORK/poll.png" "$picture" "$x" "$y" "$w" "$h")" -le "$allowed" ]
}
# The rectangle differs from the picture file in more than `least` pixels.
screen_covers() {
  local picture=$1 x=$2 y=$3 w=$4 h=$5 least=$6
  import -window root "$WORK/poll.png"
  [ "$(picture_diff "$WORK/poll.png" "$picture" "$x" "$y" "$w" "$h")" -gt "$least" ]
}
# The rectangle reads as the expected text (an extended regular expression).
screen_reads() {
  local x=$1 y=$2 w=$3 h=$4 expected=$5
  import -window root "$WORK/poll.png"
  [[ "$(read_text "$WORK/poll.png" "$x" "$y" "$w" "$h")" =~ ^($expected)$ ]]
}

# Where the menu's captions are read, in window coordinates: "x y w h caption". Each is
# the middle of its label, clear of the plate's rim and of the Quit plate, which overlaps
# the end of the Story label.
MENU_MAIN_CAPTIONS=("44 166 89 20 New Game" "60 254 89 20 High scores"
  "100 350 89 20 Story" "236 390 89 20 Quit")
MENU_DIFFICULTY_CAPTIONS=("300 118 65 20 Easy" "300 166 65 20 Medium"
  "300 214 65 20 Hard" "300 262 65 20 Cancel")
MENU_MAIN_BUTTONS=("8 136 169 81" "24 224 169 81" "64 320 169 81" "200 360 169 81")
MENU_DIFFICULTY_AREA="288 104 97 193"

# Fails unless each "x y w h caption" reads as its caption in the screenshot.
expect_captions() {
  local shot=$1
  shift
  local item x y w h caption text
  for item in "$@"; do
    read -r x y w h caption <<<"$item"
    text=$(read_text "$shot" "$x" "$y" "$w" "$h")
    [ "$text" = "$caption" ] || fail "read \"$text\" where \"$caption\" should be"
  done
}

# Clicks in the middle of an "x y w h ..." area of the window.
click_area() {
  local x y w h
  read -r x y w h _ <<<"$1"
  click_at $((x + w / 2)) $((y + h / 2))
}

# From the menu to a game: New Game, a difficulty ("Easy", "Medium" or "Hard"), and the
# field on screen.
start_playing() {
  local choice=$1 item
  wait_for 10 "the menu backdrop" screen_shows "$BACKDROP" 400 20 280 80 50
  click_area "${MENU_MAIN_CAPTIONS[0]}"
  wait_for 10 "the difficulty items" screen_covers "$BACKDROP" $MENU_DIFFICULTY_AREA 8000
  for item in "${MENU_DIFFICULTY_CAPTIONS[@]}"; do
    [[ "$item" == *" $choice" ]] && click_area "$item"
  done
  wait_for 10 "the play field" screen_shows "$FIELD" 200 100 300 250 3000
}

# Where the player starts, (10, 10), with room for its frames.
PLAYER_START="10 10 28 32"

# The colour of a pixel of the game window (client coordinates) in a screenshot.
window_pixel() {
  local ox oy
  read -r ox oy < <(window_origin)
  pixel "$1" $((ox + $2)) $((oy + $3))
}

# Flow helpers: the menu coming back, the game over's score, the name entry's field and the
# stored table.

# A screenshot for polling, overwritten each time.
shot_quietly() {
  import -window root "$WORK/poll.png"
  echo "$WORK/poll.png"
}

# One line from a rectangle of the game window (client coordinates) in a screenshot:
# read_line <shot> x y w h <threshold> [characters] [dark].
read_line() {
  local shot=$1 x=$2 y=$3 w=$4 h=$5
  shift 5
  local ox oy
  read -r ox oy < <(window_origin)
  local threshold=$1 characters=${2:-} ink=${3:-light}
  convert "$shot" -crop "${w}x${h}+$((ox + x))+$((oy + y))" +repage "$WORK/crop.png"
  ocr "$WORK/crop.png" "$threshold" "$ink" 7 "$characters"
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

# The game's window once the boxes at start are closed, given the keyboard, the menu on it.
await_menu() {
  wait_for 20 "the game's window" find_game_window
  focus_game
  wait_for 10 "the menu backdrop" screen_shows "$BACKDROP" 400 20 280 80 50
}

# New Game and Easy without the field's picture: a message box instead of a game.
choose_refused_game() {
  click_area "${MENU_MAIN_CAPTIONS[0]}"
  wait_for 10 "the difficulty items" screen_covers "$BACKDROP" $MENU_DIFFICULTY_AREA 8000
  click_area "${MENU_DIFFICULTY_CAPTIONS[0]}"
  wait_for 20 "the message box of the refused game" find_message_box
}

# SIGTERM to the game: it must end at once, and its message box with it.
terminate_game() {
  kill -TERM "$GAME_PID"
  wait_for 10 "the game to end on SIGTERM" eval '! game_running'
  GAME_PID=""
  wait_for 10 "the message box to go with the game" no_message_box
}

# From the menu, a game on Easy left alone until the game over shows.
play_until_game_over() {
  start_playing Easy
  wait_for 45 "the game over" game_over_shown
}

# From the game over, Escape to the name entry, which gets the keyboard.
enter_name_entry() {
  press Escape
  wait_for 10 "the name entry" window_is 334x179
  xdotool windowfocus --sync "$WINDOW"
}

# A play folder's hsc.res of ten zero scores, each named "Nobody", with Windows line ends:
# any finished game makes place 1.
write_zero_table() {
  {
    printf '[Najbod]\r\n'
    for place in $(seq 1 10); do printf '%s=0\r\n' "$place"; done
    printf '[Najime]\r\n'
    for place in $(seq 1 10); do printf '%s=Nobody\r\n' "$place"; done
  } >"$PLAY/hsc.res"
}

# A value of the play folder's hsc.res as stored: stored_value <section> <key>.
stored_value() {
  awk -v section="[$1]" -v key="$2" '
    {sub(/\r$/, "")}
    /^\[/ {inside = ($0 == section); next}
    inside && index($0, key "=") == 1 {print substr($0, length(key) + 2); exit}' "$PLAY/hsc.res"
}
