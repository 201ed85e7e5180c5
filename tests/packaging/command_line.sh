# The program answers --help and --version with no display at all (status 1 when the
# answer cannot be written), and refuses a command line it does not understand with one
# line on standard error and status 2, before it opens any window:
# command_line.sh <game binary> <version>.
set -uo pipefail
GAME=$1 VERSION=$2
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vorezore-cli.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
failed=0

fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# run <arguments ...>: sets status, and out/err to what the program printed.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY "$GAME" "$@" >"$WORK/out" 2>"$WORK/err"
  status=$?
  out=$(cat "$WORK/out")
  err=$(cat "$WORK/err")
}

run --version
[ "$status" -eq 0 ] && [ "$out" = "vorezore $VERSION" ] && [ -z "$err" ] ||
  fail "--version: status $status, '$out', '$err'"

run --help
[ "$status" -eq 0 ] && [[ "$out" == "usage: vorezore "* ]] && [[ "$out" == *--base-dir* ]] &&
  [[ "$out" == *"--scale N"* ]] &&
  [ -z "$err" ] || fail "--help: status $status, '$out', '$err'"

# An answer that cannot be written is a failure, and said so.
for option in --help --version; do
  env -u DISPLAY -u WAYLAND_DISPLAY "$GAME" "$option" >/dev/full 2>"$WORK/err"
  status=$?
  err=$(cat "$WORK/err")
  [ "$status" -eq 1 ] && [[ "$err" == "vorezore: "*"No space left"* ]] ||
    fail "$option to a full output: status $status, '$err'"
done

for line in "--fast" "extra" "--base-dir" "--scale 0" "--base-dir $WORK/missing"; do
  # shellcheck disable=SC2086 # each case is a list of words
  run $line
  [ "$status" -eq 2 ] && [ -z "$out" ] && [ "$(wc -l <"$WORK/err")" -eq 1 ] &&
    [[ "$err" == "vorezore: "*"usage: vorezore "* ]] || fail "'$line': status $status, '$out', '$err'"
done
[[ "$err" == *"no folder $WORK/missing"* ]] || fail "the missing folder is not named: '$err'"

# Without a display the game itself says so and ends with status 1.
run --base-dir "$WORK"
[ "$status" -eq 1 ] && [[ "$err" == *"No display"*"set DISPLAY or WAYLAND_DISPLAY"* ]] ||
  fail "no display: status $status, '$err'"
# A display named but not there is named in the message (far above the numbers the tests'
# own X servers take).
DISPLAY=:65000 "$GAME" --base-dir "$WORK" >"$WORK/out" 2>"$WORK/err"
status=$?
err=$(cat "$WORK/err")
[ "$status" -eq 1 ] && [[ "$err" == *"No display"*"DISPLAY=:65000"* ]] ||
  fail "display :65000: status $status, '$err'"

[ "$failed" -eq 0 ] && echo "command line: --help, --version, refusals and no display as expected"
exit "$failed"
