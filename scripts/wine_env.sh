# Sourced: a 32-bit Wine prefix inside the Windows build folder, made once.
#   . scripts/wine_env.sh build/win32
# Exports WINEPREFIX, WINEARCH and WINEDEBUG. No display is needed for console programs.
orvel_wine_build=${1:?build folder}
export WINEPREFIX="$PWD/$orvel_wine_build/wineprefix"
export WINEARCH=win32
export WINEDEBUG=-all
# Wine must not offer to install Mono or Gecko: the tests need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Making the Wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    DISPLAY= wineboot -i >/dev/null 2>&1 || true
    # wineboot returns before the prefix is written out.
    wineserver -w
    # A popup window must not get the window manager's frame.
    DISPLAY= wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wineserver -w
fi
