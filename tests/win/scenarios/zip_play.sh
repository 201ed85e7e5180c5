#!/usr/bin/env bash
# The zip's program under Wine, as a Windows player meets it: the menu as on Linux, New
# Game, Easy, a game played to its end, the name "Jiří" typed and saved in
# %APPDATA%\Vorezore\hsc.res as Windows-1250 with CRLF lines, the top ten showing it.
source "$(dirname "$0")/../lib.sh"

mkdir -p "$(dirname "$SCORES")"
zero_table "$SCORES" $'\r\n'

start_game
[ "$(window_size)" = 688x453 ] || fail "the window is $(window_size), not the menu's 688x453"
wait_for 20 "the menu backdrop" screen_shows "$BACKDROP" 400 20 280 80 50
expect_captions "$(shot menu)" "${MENU_MAIN_CAPTIONS[@]}"
echo "menu: backdrop and captions as on Linux"

start_playing Easy
shot field >/dev/null
enter_name_after_game_over "Jiří"
click_at 165 148  # OK
wait_for 10 "the menu" menu_shown

# "Jiří" in Windows-1250 is 4A 69 F8 ED; every line ends in CR LF.
[ "$(stored_value Najime 1 | head -c -1 | od -An -tx1 | tr -d ' \n')" = 4a69f8ed ] ||
  fail "place 1 holds the bytes $(stored_value Najime 1 | od -An -tx1)"
[ "$(stored_value Najbod 1)" = "$POINTS" ] || fail "place 1 scores '$(stored_value Najbod 1)'"
[ "$(grep -vc $'\r$' "$SCORES")" -eq 0 ] || fail "hsc.res has lines without CR LF"
echo "saved: place 1 '$(stored_value Najime 1 | od -An -tx1)' with $POINTS, CRLF lines"
replay="$(dirname "$SCORES")/replays/$(stored_value Replays 1)"
grep -qa "^score: $POINTS$" "$replay" || fail "place 1 names no replay of its game: $replay"
echo "replay: $replay"

click_at 104 264  # High scores
wait_for 10 "the high-score view" high_scores_shown
first=$(high_score_row 41)
shot high_scores >/dev/null
[[ "$first" == *"$POINTS"*Ji* ]] || fail "place 1 reads '$first'"
echo "top ten: place 1 reads '$first'"
stop_game
