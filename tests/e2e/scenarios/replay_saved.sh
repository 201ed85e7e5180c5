# A game played to its end and named keeps its replay beside the top ten: replays/ holds
# it, hsc.res names it under Replays at the game's place, --check-replay plays it to the
# score saved, and the same file with one input changed is caught.
source "$(dirname "$0")/../lib.sh"

# The offset of the first direction byte of a replay's input log: after the header's empty
# line come the start state and the log, each after its length (32 bits, little-endian);
# the log's events (0x10 and up) stand on their own, direction bytes are below.
first_direction_offset() {
  # shellcheck disable=SC2207
  local -a b=($(od -An -tu1 -v "$1"))
  local i=0
  while ! ((b[i] == 10 && b[i + 1] == 10)); do ((++i)); done
  local body=$((i + 2))
  local start=$((b[body] | b[body + 1] << 8 | b[body + 2] << 16 | b[body + 3] << 24))
  local at=$((body + 4 + start + 4))
  while ((b[at] >= 16)); do ((++at)); done
  echo "$at ${b[at]}"
}

zero_table "$PLAY/hsc.res" $'\r\n'

start_display
start_game
play_to_name_entry "Vera Lynn"
click_at 165 148  # OK
wait_for 10 "the menu" menu_shown

replay=$(stored_value Replays 1)
[ -n "$replay" ] || fail "hsc.res names no replay at place 1: $(cat "$PLAY/hsc.res")"
[ -f "$PLAY/replays/$replay" ] || fail "replays/ has no $replay: $(ls -la "$PLAY/replays")"
[ "$(ls "$PLAY/replays")" = "$replay" ] || fail "replays/ holds more: $(ls "$PLAY/replays")"
grep -qa "^name: Vera Lynn$" "$PLAY/replays/$replay" || fail "the replay does not name its player"

checked=$(cd "$PLAY" && "$GAME" --check-replay "replays/$replay") ||
  fail "--check-replay refused the saved game: $checked"
[[ "$checked" == "score $POINTS, "*" frames" ]] ||
  fail "--check-replay printed '$checked', the game over showed $POINTS"

changed="$WORK/changed.vzr"
cp "$PLAY/replays/$replay" "$changed"
read -r at code < <(first_direction_offset "$changed")
# The player held right where the recorded one did not (or the other way round).
printf "$(printf '\\x%02x' $((code ^ 8)))" | dd of="$changed" bs=1 seek="$at" conv=notrunc 2>/dev/null
status=0
(cd "$PLAY" && "$GAME" --check-replay "$changed") >"$WORK/changed.out" 2>"$WORK/changed.err" ||
  status=$?
[ "$status" = 1 ] || fail "the changed replay gave status $status: $(cat "$WORK/changed.err")"
grep -q "parts from the recorded one at frame" "$WORK/changed.err" ||
  fail "the changed replay's message: $(cat "$WORK/changed.err")"
echo "replay: $replay named at place 1, checked as '$checked'; changed: $(cat "$WORK/changed.err")"
