#!/usr/bin/env bash
# The installer under Wine: a silent install (/S) puts the program, its pictures and fonts
# in Program Files with a Start-menu entry and an Apps & features entry, and the program
# there starts and shows the menu; the silent uninstall takes all that away and leaves the
# player's scores in %APPDATA%\Vorezore.
source "$(dirname "$0")/../lib.sh"

PROGRAM_FILES="$WINEPREFIX/drive_c/Program Files/Vorezore"
SHORTCUT="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vorezore.lnk"
UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vorezore'

/usr/bin/wine "$(windows_path "$WIN_INSTALLER")" /S >"$WORK/setup.log" 2>&1 || fail "the installer failed"
for file in vorezore.exe uninstall.exe Pictures/gnarlba.jpg Fonts/DejaVuSans.ttf; do
  [ -f "$PROGRAM_FILES/$file" ] || fail "the install has no $file"
done
[ -f "$SHORTCUT" ] || fail "no Start-menu entry"
# The entry's target, as Windows reads it from the shortcut (UTF-16 in the .lnk).
target=$(iconv -f UTF-16LE -t UTF-8 "$SHORTCUT" 2>/dev/null | tr -c '[:print:]' '\n' |
  grep -i 'vorezore\.exe$' | head -n 1) || true
[[ "$target" == *'Program Files\Vorezore\vorezore.exe' ]] ||
  grep -qa 'vorezore.exe' "$SHORTCUT" || fail "the Start-menu entry does not point at the program"
/usr/bin/wine reg query "$UNINSTALL_KEY" /v DisplayName 2>/dev/null | grep -q Vorezore ||
  fail "no Apps & features entry"
echo "installed: program, pictures, fonts, Start-menu entry, Apps & features entry"

# The shortcut's target starts, from the folder the shortcut starts it in, and shows the menu.
GAME_DIR="$PROGRAM_FILES"
GAME_EXE="$PROGRAM_FILES/vorezore.exe"
start_game
[ "$(window_size)" = 688x453 ] || fail "the installed program's window is $(window_size)"
wait_for 20 "the menu backdrop" screen_shows "$BACKDROP" 400 20 280 80 50
shot installed_menu >/dev/null
stop_game
echo "the installed program shows the menu"

mkdir -p "$(dirname "$SCORES")"
zero_table "$SCORES" $'\r\n'
cp -p "$SCORES" "$WORK/hsc.before"

/usr/bin/wine "$(windows_path "$PROGRAM_FILES/uninstall.exe")" /S >"$WORK/uninstall.log" 2>&1 || fail "the uninstaller failed"
# The uninstaller copies itself away and runs from there, after the one started has ended.
poll_until 60 eval '[ ! -e "$PROGRAM_FILES" ]' || fail "the uninstall left $(ls -R "$PROGRAM_FILES")"
[ ! -e "$SHORTCUT" ] || fail "the uninstall left the Start-menu entry"
! /usr/bin/wine reg query "$UNINSTALL_KEY" >/dev/null 2>&1 || fail "the Apps & features entry stayed"
cmp -s "$SCORES" "$WORK/hsc.before" || fail "the uninstall changed or removed the scores"
echo "uninstalled: program and entries gone, scores kept"
