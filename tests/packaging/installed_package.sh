# The package unpacked into a scratch root, as a player's machine would hold it: the
# program, started from a working folder with no Pictures, finds its own pictures in
# usr/share/vorezore beside its folder, and a game that makes the top ten is saved in
# $XDG_DATA_HOME/vorezore and nowhere else: installed_package.sh <folder holding the .deb>.
set -euo pipefail
deb=$(ls "${1:?package folder}"/*.deb)
root=$(mktemp -d "${TMPDIR:-/tmp}/vorezore-root.XXXXXX")
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
source "$(dirname "$0")/../e2e/lib.sh" "$root/usr/games/vorezore" "$root/usr/share/vorezore/Pictures"
trap 'cleanup; rm -rf "$root"' EXIT

# What the help says of an installed game's pictures holds for the package.
help=$("$root/usr/games/vorezore" --help)
[[ "$help" == *"/usr/share/vorezore/Pictures for"*"/usr/games/vorezore)"* ]] &&
  [ -d "$root/usr/share/vorezore/Pictures" ] || fail "the help misplaces the pictures: $help"

# The launcher starts the game in the home folder: no game pictures there, and nothing
# of the game's may be written there.
rm -rf "$PLAY/Pictures"
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/data"
mkdir -p "$HOME" "$XDG_DATA_HOME/vorezore"
SCORES="$XDG_DATA_HOME/vorezore"
stored() { PLAY=$SCORES stored_value "$@"; }
zero_table "$SCORES/hsc.res" $'\n'

start_display
start_game
shot installed_menu >/dev/null
play_to_name_entry "Ann Tern"
click_at 165 148  # OK
wait_for 10 "the menu" menu_shown

[ "$(stored Najime 1)" = "Ann Tern" ] || fail "place 1 of $SCORES/hsc.res holds '$(stored Najime 1)'"
[ "$(stored Najbod 1)" = "$POINTS" ] || fail "place 1 of $SCORES/hsc.res scores '$(stored Najbod 1)'"
leftovers=$(find "$PLAY" "$HOME" -name hsc.res)
[ -z "$leftovers" ] || fail "a table was written outside the data folder: $leftovers"

# The high-score view reads the same file.
click_at 104 264  # High scores
wait_for 10 "the high-score view" high_scores_shown
shot installed_high_scores >/dev/null
first=$(high_score_row 41)
[[ "$first" == *"$POINTS"*"Ann Tern"* ]] || fail "place 1 of the view reads '$first'"
echo "installed: pictures from $root/usr/share/vorezore/Pictures; '$first' saved in $SCORES"
