#!/usr/bin/env bash
# Measures the whole game process as a player runs it, under a private Xvfb, from /proc:
#   start      ms from launching the program to its menu window being mapped, which the
#              program does right after it has presented its first frame (seen through
#              the X server's MapNotify event, not by polling); the median of 5 starts
#   menu idle  CPU time (user + system, all threads) over 20 s of the menu left alone,
#              after the first freeze placement; per cent of one core
#   playing    CPU time over 10 s of a game on Easy, kept going by a cure every five
#              Space presses (one press every 50 ms); per cent of one core, with the
#              frame rate the game itself shows, read from the field by tesseract
#   peak RSS   VmHWM of the process at the end of the run, in MB
# The X server's own CPU over the same windows is given too: it copies each frame to its
# screen, work a real display's server would do as well.
#
# Usage: bench/screens/measure.sh [build folder, default build/dev]
# Needs Xvfb, xdotool, xev, ImageMagick, and tesseract for the frame rate.
set -euo pipefail
source "$(dirname "$0")/../../tests/support/xvfb.sh"
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/dev}" && pwd)
game="$build/src/screens/vorezore"
[ -x "$game" ] && [ -d "$build/Pictures" ] ||
  { echo "build the game first: cmake --build $build --target vorezore pictures" >&2; exit 2; }

readonly kIdleSeconds=20
readonly kPlaySeconds=10
readonly kStarts=5
readonly kClockTicks=$(getconf CLK_TCK)

work=$(mktemp -d "${TMPDIR:-/tmp}/vorezore-bench.XXXXXX")
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
die() { echo "measure: $*" >&2; exit 1; }

until_true() {  # seconds, command...: polls until the command succeeds
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

now_ms() {  # without starting a process, so as not to add to what is measured
  local us=${EPOCHREALTIME/[.,]/}
  echo $((us / 1000))
}
# user + system clock ticks of a process and all its threads
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
percent() { awk -v t="$1" -v s="$2" -v hz="$kClockTicks" 'BEGIN {printf "%.2f", 100 * t / hz / s}'; }

start_xvfb "$work" || die "Xvfb did not start"
xvfb=$XVFB_PID
pids+=("$xvfb")

mkdir -p "$work/play"
cp -r "$build/Pictures" "$work/play/"

# Every window mapped on the screen, with the moment it was seen.
stdbuf -oL xev -root -event substructure 2>/dev/null |
  while IFS= read -r line; do
    [[ "$line" == MapNotify* ]] && echo "$(now_ms)" >>"$work/maps"
  done &
pids+=($!)
touch "$work/maps"
sleep 0.5  # xev has selected its events before the first window comes

# Starts the game; sets pid, and first_frame to the ms until its first window was mapped.
launch() {
  local maps_before
  maps_before=$(wc -l <"$work/maps")
  (cd "$work/play" && now_ms >"$work/launched" && exec "$game" 2>"$work/stderr") &
  pid=$!
  pids+=("$pid")
  until_true 20 eval '[ "$(wc -l <"$work/maps")" -gt "$maps_before" ]' || die "no window was mapped"
  first_frame=$(($(sed -n "$((maps_before + 1))p" "$work/maps") - $(cat "$work/launched")))
}

# Start times: the median of several starts, each ended at once (the figure of the long
# run below is the last).
starts=()
for ((run = 1; run < kStarts; run++)); do
  launch
  starts+=("$first_frame")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
launch
starts+=("$first_frame")
start_median=$(printf '%s\n' "${starts[@]}" | sort -n | sed -n "$(((kStarts + 1) / 2))p")

find_window() { window=$(xdotool search --onlyvisible --pid "$pid" --name '^Vorezore$' | head -n 1); [ -n "$window" ]; }
until_true 20 find_window || die "no game window"
xdotool windowfocus --sync "$window"
read -r ox oy < <(xdotool getwindowgeometry "$window" |
  awk '/Position/ {split($2, p, ","); print p[1], p[2]}')
click() { xdotool mousemove --sync $((ox + $1)) $((oy + $2)) click 1; }

# The menu alone, once the first freeze pickup has been placed about a second in.
sleep 2
game0=$(cpu_ticks "$pid")
x0=$(cpu_ticks "$xvfb")
sleep "$kIdleSeconds"
idle=$(percent $(($(cpu_ticks "$pid") - game0)) "$kIdleSeconds")
idle_x=$(percent $(($(cpu_ticks "$xvfb") - x0)) "$kIdleSeconds")

# A game on Easy.
click 92 176   # New Game
sleep 0.3
click 336 128  # Easy
xdotool key --repeat $(((kPlaySeconds + 4) * 20)) --repeat-delay 50 space 2>/dev/null &
presser=$!
pids+=("$presser")
sleep 2
game0=$(cpu_ticks "$pid")
x0=$(cpu_ticks "$xvfb")
sleep "$kPlaySeconds"
playing=$(percent $(($(cpu_ticks "$pid") - game0)) "$kPlaySeconds")
playing_x=$(percent $(($(cpu_ticks "$xvfb") - x0)) "$kPlaySeconds")
import -window root "$work/end.png"
fps="?"
if command -v tesseract >/dev/null; then
  convert "$work/end.png" -crop "90x14+$ox+$oy" +repage -resize 400% -colorspace Gray \
    -threshold 60% -negate "$work/fps.png"
  fps=$(tesseract "$work/fps.png" stdout --psm 7 2>/dev/null | tr -dc '0-9')
  [ -n "$fps" ] || die "no frame rate on the field: the game had ended (see the score)"
fi
peak=$(awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status")
kill "$presser" 2>/dev/null || true

xdotool key Escape
sleep 0.3
click 284 400  # Quit
until_true 10 eval '! kill -0 "$pid" 2>/dev/null' || die "the game did not quit"

printf '%-10s %10s %s\n' \
  "start" "$start_median ms" "(median of $kStarts starts to the menu's first frame: ${starts[*]})" \
  "menu idle" "$idle %" "(X server: $idle_x %)" \
  "playing" "$playing %" "(at $fps frames a second; X server: $playing_x %)" \
  "peak RSS" "$peak MB" ""
