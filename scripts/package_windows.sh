#!/usr/bin/env bash
# Builds the Windows program and packs it: dist/orvelcalc-<version>-win32.zip (the program,
# Skins\, the manual when there is one) and dist/orvelcalc-<version>-win32-setup.exe (an
# NSIS installer, per user or for all users).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/ensure_packages.sh windows
scripts/windows_tests.sh --program-only

version=$(sed -n 's/^project(OrvelCalc VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "no version in CMakeLists.txt" >&2; exit 1; }
name="orvelcalc-$version-win32"
stage="build/win32/package/$name"
rm -rf "$stage"
mkdir -p "$stage" dist

cp build/win32/orvelcalc.exe "$stage/"
i686-w64-mingw32-strip "$stage/orvelcalc.exe"
cp -r Skins "$stage/"
if [ -f docs/manual.md ]; then
    mkdir -p "$stage/docs"
    cp docs/manual.md "$stage/docs/"
fi
# Windows editors want CRLF line ends in a text file beside the program.
sed 's/$/\r/' README.md >"$stage/README.txt"

rm -f "dist/$name.zip"
(cd "$(dirname "$stage")" && zip -qr -9 "$OLDPWD/dist/$name.zip" "$name")

# The installer takes the icon from the stage; it is not part of the zip.
cp shell/win32/orvelcalc.ico "$stage/orvelcalc.ico"
# The version resource of the installer wants four numbers.
version4=$version
while [ "$(tr -cd . <<<"$version4" | wc -c)" -lt 3 ]; do version4="$version4.0"; done
makensis -V2 -DVERSION="$version" -DVERSION4="$version4" -DSTAGE="$(realpath "$stage")" \
    -DOUTFILE="$(realpath dist)/$name-setup.exe" packaging/windows/orvelcalc.nsi
rm "$stage/orvelcalc.ico"

ls -l "dist/$name.zip" "dist/$name-setup.exe"

# The installer under Wine: a silent install for the current user puts the program, the
# skins and the Start menu entry in place; the uninstaller takes them away with the
# Start-with-Windows value.
. scripts/wine_env.sh build/win32
export DISPLAY=
installed="$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/AppData/Local/Programs/Orvel Calculator"
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
timeout 120 wine "dist/$name-setup.exe" /S /CurrentUser
wineserver -w
[ -f "$installed/orvelcalc.exe" ] && [ -f "$installed/Skins/Default/Skin.csk" ] ||
    { echo "the installer did not install the program" >&2; exit 1; }
wine reg add "$run_key" /v "Orvel Calculator" /d test /f >/dev/null 2>&1
timeout 120 wine "$installed/uninstall.exe" /S /CurrentUser
wineserver -w
# The uninstaller copies itself away and finishes from there.
for _ in $(seq 40); do [ -e "$installed" ] || break; sleep 0.25; done
[ ! -e "$installed" ] || { echo "the uninstaller left $installed" >&2; exit 1; }
if wine reg query "$run_key" 2>/dev/null | grep -qi 'Orvel Calculator'; then
    echo "the uninstaller left the Run value" >&2
    exit 1
fi
echo "installer checked under Wine: install, uninstall, Run value removed"
