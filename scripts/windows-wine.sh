# The Wine prefix the Windows program is tested in, and its server kept up for a run.
# Sourced by scripts/windows and the Windows end-to-end tests.

# Every Wine command of the run: quiet, in the private prefix given as $WINEPREFIX.
export WINEDEBUG=-all

# Makes the prefix once: no Mono or Gecko installer prompts, and windows left unmanaged by
# Wine, which otherwise waits 2 s for a window manager that is not there on every close.
wine_prepare_prefix() {
  local ready="$WINEPREFIX/vorezore-ready"
  [ -f "$ready" ] && return 0
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY= /usr/bin/wine wineboot -i >/dev/null 2>&1
  /usr/bin/wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  /usr/bin/wineserver -w
  touch "$ready"
}

# Keeps the Wine server up until wine_server_down, so that each program starts fast, and
# starts Wine's own services now, with no output: started by a test, they would hold its
# output open, and CTest would wait for them.
wine_server_up() {
  /usr/bin/wineserver -p </dev/null >/dev/null 2>&1
  /usr/bin/wine wineboot </dev/null >/dev/null 2>&1
}

wine_server_down() {
  /usr/bin/wineserver -k 2>/dev/null || true
  /usr/bin/wineserver -w 2>/dev/null || true
}
