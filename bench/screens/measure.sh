#!/usr/bin/env bash
# Measures the whole game process as a player runs it, under a private Xvfb, side by side
# with two floor programs of plain SDL2 (floor_start.cpp in the same X server, floor_loop.cpp
# in a second one alike; both beside this script), and prints each figure as the median of
# several runs:
#   start      ms from launching a program to its window being mapped, which the game does
#              right after it has presented its menu's first frame and floor_start right
#              after presenting its one frame (the X server's MapNotify, seen through xev,
#              not by polling); starts of the two alternate
#   playing    CPU time (user + system, all threads, from /proc/<pid>/task/*/schedstat)
#              over 10 s of a game on Easy kept going by a cure every five Space presses
#              (one press every 50 ms), plus the X server's over the same 10 s: it copies
#              what each frame changed to its screen, work a real display's server does as
#              well. Set against floor_loop over the same 10 s, which presents a fresh full
#              frame at the game's pace in a second X server of its own, given the same
#              Space presses: measured at the same time, a machine whose load drifts from
#              one ten seconds to the next weighs on both alike. The figure is the median of
#              the runs' ratios. Per cent of one core; the frame rate is the one the game
#              shows on its field (read by tesseract)
#   2x         the same for the game at twice its size (--scale 2), when it has that option
#   menu idle  CPU time over 20 s of the menu left alone, after the first freeze placement
#   peak RSS   VmHWM of the game at the end of a game, in MB: once its CPU is counted the
#              presses stop, the astronaut walks into the creatures, and the figure is
#              read when the game over shows (the game's CPU falls to nothing)
#
# Usage: bench/screens/measure.sh [build folder, default build/dev]
# With VOREZORE_RENDERER=gpu the game presents through SDL's accelerated renderer, on
# Mesa's software OpenGL under Xvfb: the path a player with a GPU takes, which must keep the
# game's pace (71 fps) as the software path does.
# Builds the targets it needs there (vorezore, pictures, floor_loop, floor_start; the
# folder must be configured with the tests and benchmarks on). Needs Xvfb, xdotool, xev,
# ImageMagick, and tesseract for the frame rate.
set -euo pipefail
source "$(dirname "$0")/../../tests/support/xvfb.sh"
export LC_ALL=C.UTF-8
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/dev}" && pwd)
cmake --build "$build" -j2 --target vorezore pictures floor_loop floor_start >/dev/null ||
  { echo "measure: cannot build the game and the floor programs in $build" >&2; exit 2; }
game="$build/src/screens/vorezore"
floor_start="$build/bench/screens/floor_start"
floor_loop="$build/bench/screens/floor_loop"

readonly kRuns=${MEASURE_RUNS:-5}  # each figure is the median of this many runs
readonly kIdleSeconds=20
readonly kPlaySeconds=10
readonly kSettleSeconds=2  # after a game starts, before its CPU is counted
readonly kGameOverSeconds=90  # for the creatures to drain the energy once no cure comes
readonly kIdleNsPerHalfSecond=1000000  # a game whose frames run takes several times this
readonly kFieldWidth=688
readonly kScreen=1600x1200  # room for the game at twice its size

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
# ns on a CPU of all the process's threads; read without starting a process
cpu_ns() {
  local task ns sum=0
  for task in /proc/"$1"/task/*/schedstat; do
    read -r ns _ <"$task" 2>/dev/null && sum=$((sum + ns))
  done
  echo "$sum"
}
percent() { awk -v ns="$1" -v s="$2" 'BEGIN {printf "%.2f", ns / 1e9 / s * 100}'; }
median() { printf '%s\n' "$@" | sort -g | sed -n "$((($# + 1) / 2))p"; }
sum() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a + b}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "?"}'; }

# The floor loop's server first: the game's stays the DISPLAY of everything else.
start_xvfb "$work" "$kScreen" || die "Xvfb did not start"
floor_xvfb=$XVFB_PID floor_display=$DISPLAY
pids+=("$floor_xvfb")
start_xvfb "$work" "$kScreen" || die "Xvfb did not start"
xvfb=$XVFB_PID
pids+=("$xvfb")

mkdir -p "$work/play"
cp -r "$build/Pictures" "$work/play/"

# Every window mapped on the screen, with the moment it was seen, read line by line by
# launch below: waiting on it takes no CPU from the start being measured.
coproc maps {
  stdbuf -oL xev -root -event substructure 2>/dev/null |
    while IFS= read -r line; do
      [[ "$line" == MapNotify* ]] && now_ms
    done
}
pids+=("$maps_PID")
sleep 0.5  # xev has selected its events before the first window comes

# Starts a program in the play folder; sets pid, and mapped to the ms until its first
# window was mapped.
launch() {
  local seen launched
  while read -r -t 0 -u "${maps[0]}" && read -r -u "${maps[0]}" _; do :; done
  launched=${EPOCHREALTIME/[.,]/}
  launched=$((launched / 1000))
  (cd "$work/play" && exec "$@" >"$work/stdout" 2>"$work/stderr") &
  pid=$!
  pids+=("$pid")
  read -r -t 20 -u "${maps[0]}" seen || die "no window from $1"
  mapped=$((seen - launched))
}
end() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# A game that scales itself to the screen (on this one it would choose 2) is held at its
# own size, as the floor programs are, and measured again at twice it. A game that does not
# know the option refuses it and names it; one that does shows its version.
twice=no
"$game" --scale 2 --version >/dev/null 2>&1 && twice=yes
one=()
[ "$twice" = yes ] && one=(--scale 1)

# Start times, floor and game in turn, each ended at once.
game_starts=() floor_starts=()
for ((run = 0; run < kRuns; run++)); do
  launch "$floor_start"
  floor_starts+=("$mapped")
  end
  launch "$game" "${one[@]}"
  game_starts+=("$mapped")
  end
done

# CPU of the process and of the X server over the next given seconds; sets cpu and cpu_x,
# and with a floor loop running (floor_pid), floor_cpu and floor_x over the same seconds.
cpu_over() {
  local p0 x0 f0 fx0
  p0=$(cpu_ns "$1")
  x0=$(cpu_ns "$xvfb")
  if [ -n "$floor_pid" ]; then
    f0=$(cpu_ns "$floor_pid")
    fx0=$(cpu_ns "$floor_xvfb")
  fi
  sleep "$2"
  cpu=$(percent $(($(cpu_ns "$1") - p0)) "$2")
  cpu_x=$(percent $(($(cpu_ns "$xvfb") - x0)) "$2")
  if [ -n "$floor_pid" ]; then
    floor_cpu=$(percent $(($(cpu_ns "$floor_pid") - f0)) "$2")
    floor_x=$(percent $(($(cpu_ns "$floor_xvfb") - fx0)) "$2")
  fi
}

# Space pressed every 50 ms in the focused window, as long as a game is measured: it keeps
# the game going (a cure every five presses), and the floor loop gets the same presses, so
# that the X server and the program handle the same input in both.
# start_presser <X display> <variable set to the presser's pid>; stop_presser <pid>
start_presser() {
  DISPLAY=$1 xdotool key --repeat $(((kPlaySeconds + kSettleSeconds + 2) * 20)) \
    --repeat-delay 50 space 2>/dev/null &
  printf -v "$2" '%s' "$!"
  pids+=("$!")
}
stop_presser() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# The floor loop in its own server, focused and given Space presses; sets floor_pid.
start_floor() {
  (cd "$work/play" && DISPLAY=$floor_display exec "$floor_loop" >"$work/floor_stdout" 2>&1) &
  floor_pid=$!
  pids+=("$floor_pid")
  until_true 20 floor_window || die "no floor window"
  DISPLAY=$floor_display xdotool windowfocus --sync "$floor_window"
  start_presser "$floor_display" floor_presser
}
floor_window() {
  floor_window=$(DISPLAY=$floor_display xdotool search --onlyvisible --pid "$floor_pid" \
    --name '^floor$' | head -n 1)
  [ -n "$floor_window" ]
}
# Ends it; sets floor_fps.
stop_floor() {
  stop_presser "$floor_presser"
  kill "$floor_pid" 2>/dev/null || true
  wait "$floor_pid" 2>/dev/null || true
  floor_pid=""
  floor_fps=$(cat "$work/floor_stdout")
}
floor_pid="" floor_presser="" presser=""

# The visible window of the program launched last with the given title; sets window.
find_window() {
  window=$(xdotool search --onlyvisible --pid "$pid" --name "^$1\$" | head -n 1)
  [ -n "$window" ]
}

# The frame rate the game shows at the top left of its field, read from the screen.
shown_frame_rate() {
  local scale=$1 fps
  command -v tesseract >/dev/null || { echo "?"; return; }
  import -window root "$work/end.png"
  convert "$work/end.png" -crop "$((90 * scale))x$((14 * scale))+$ox+$oy" +repage \
    -resize $((400 / scale))% -colorspace Gray -threshold 60% -negate "$work/fps.png"
  fps=$(tesseract "$work/fps.png" stdout --psm 7 2>/dev/null | tr -dc '0-9')
  [ -n "$fps" ] || die "no frame rate on the field: the game had ended (see the score)"
  echo "$fps"
}

# One game on Easy: sets play_cpu, play_x, play_fps and peak; with "idle", first the menu
# left alone (idle_cpu, idle_x). Further arguments go to the game.
measure_game() {
  local with_idle=$1 width scale
  shift
  launch "$game" "$@"
  until_true 20 find_window Vorezore || die "no game window"
  xdotool windowfocus --sync "$window"
  read -r ox oy width < <(xdotool getwindowgeometry "$window" |
    awk '/Position/ {split($2, p, ",")} /Geometry/ {split($2, g, "x")} END {print p[1], p[2], g[1]}')
  scale=$((width / kFieldWidth))
  ((scale >= 1)) || die "the game window is $width pixels wide"
  click() { xdotool mousemove --sync $((ox + $1 * scale)) $((oy + $2 * scale)) click 1; }

  if [ "$with_idle" = idle ]; then
    # the menu alone, once the first freeze pickup has been placed about a second in
    sleep "$kSettleSeconds"
    cpu_over "$pid" "$kIdleSeconds"
    idle_cpu=$cpu idle_x=$cpu_x
  fi

  start_floor
  click 92 176   # New Game
  sleep 0.3
  click 336 128  # Easy
  start_presser "$DISPLAY" presser
  sleep "$kSettleSeconds"
  cpu_over "$pid" "$kPlaySeconds"
  play_cpu=$cpu play_x=$cpu_x
  play_fps=$(shown_frame_rate "$scale")
  stop_floor
  stop_presser "$presser"
  start_walker
  until_true "$kGameOverSeconds" game_over || die "the game did not end"
  stop_walker
  peak=$(awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status")
  end
}

# The astronaut walks round in a square, so that the creatures find it wherever they
# guard or hunt, until stop_walker.
start_walker() {
  (
    while :; do
      for key in Left Up Right Down; do
        xdotool keydown "$key" 2>/dev/null
        sleep 1.5
        xdotool keyup "$key" 2>/dev/null
      done
    done
  ) &
  walker=$!
  pids+=("$walker")
}
stop_walker() {
  kill "$walker" 2>/dev/null || true
  wait "$walker" 2>/dev/null || true
}

# Whether the game launched last has stopped its frames: no more than a trace of CPU over
# half a second.
game_over() {
  local before
  before=$(cpu_ns "$pid")
  sleep 0.5
  (($(cpu_ns "$pid") - before < kIdleNsPerHalfSecond))
}


# The game's CPU with its X server's over the floor loop's with its own, measured together.
pair_ratio() { ratio "$(sum "$play_cpu" "$play_x")" "$(sum "$floor_cpu" "$floor_x")"; }

game_ratios=() game_parts=() game_fpss=() floor_parts=() floor_fpss=() peaks=()
twice_ratios=() twice_parts=() twice_fpss=() twice_floor_parts=() twice_vs_one=()
for ((run = 0; run < kRuns; run++)); do
  measure_game "$( ((run == 0)) && echo idle || echo play)" "${one[@]}"
  one_ratio=$(pair_ratio)
  game_ratios+=("$one_ratio")
  game_parts+=("$play_cpu+$play_x")
  game_fpss+=("$play_fps")
  floor_parts+=("$floor_cpu+$floor_x")
  floor_fpss+=("$floor_fps")
  peaks+=("$peak")
  if [ "$twice" = yes ]; then
    measure_game play --scale 2
    twice_ratio=$(pair_ratio)
    twice_ratios+=("$twice_ratio")
    twice_parts+=("$play_cpu+$play_x")
    twice_fpss+=("$play_fps")
    twice_floor_parts+=("$floor_cpu+$floor_x")
    twice_vs_one+=("$(ratio "$twice_ratio" "$one_ratio")")
  fi
done

game_start=$(median "${game_starts[@]}")
floor_start_ms=$(median "${floor_starts[@]}")

row() { printf '%-22s %-26s %-18s %s\n' "$@"; }
row "figure" "measured" "target" "runs"
row "start - floor start" "$((game_start - floor_start_ms)) ms ($game_start - $floor_start_ms)" \
  "<= 40 ms" "game ${game_starts[*]}; floor ${floor_starts[*]}"
row "playing / floor loop" "$(median "${game_ratios[@]}")" "<= 0.6" \
  "${game_ratios[*]}: game+X ${game_parts[*]} at ${game_fpss[*]} fps; floor+X ${floor_parts[*]} at ${floor_fpss[*]} fps"
if [ "$twice" = yes ]; then
  row "2x / floor loop" "$(median "${twice_ratios[@]}")" "<= 1.0" \
    "${twice_ratios[*]}: game+X ${twice_parts[*]} at ${twice_fpss[*]} fps; floor+X ${twice_floor_parts[*]}"
  row "2x / game at 1x" "$(median "${twice_vs_one[@]}")" "<= 2" "${twice_vs_one[*]}"
else
  row "2x" "not available" "" "the game refuses --scale 2"
fi
row "menu idle" "$idle_cpu %" "0.0 %" "X server $idle_x %"
row "peak RSS" "$(median "${peaks[@]}") MB" "<= 20 MB" "${peaks[*]}"
