; The Windows installer of Orvel Calculator (NSIS 3, built by scripts/package_windows.sh).
; Installs for the current user or for all users, adds a Start menu entry and an
; uninstaller; the uninstaller also removes the Start-with-Windows value of the user.
; Defines from the command line: VERSION, VERSION4 (four numbers), STAGE (the folder with the files to install),
; OUTFILE.

Unicode true
!define APPNAME "Orvel Calculator"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\OrvelCalculator"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${APPNAME}"
!include MultiUser.nsh
!include MUI2.nsh

Name "${APPNAME}"
OutFile "${OUTFILE}"
SetCompressor /SOLID lzma

!define MUI_ICON "${STAGE}\orvelcalc.ico"
!define MUI_UNICON "${STAGE}\orvelcalc.ico"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION4}"
VIAddVersionKey "ProductName" "${APPNAME}"
VIAddVersionKey "FileDescription" "${APPNAME} installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Orvel Calculator authors"

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Program"
    SetOutPath "$INSTDIR"
    File "${STAGE}\orvelcalc.exe"
    File /nonfatal "${STAGE}\README.txt"
    SetOutPath "$INSTDIR\Skins"
    File /r "${STAGE}\Skins\*.*"
    SetOutPath "$INSTDIR\docs"
    File /nonfatal /r "${STAGE}\docs\*.*"
    SetOutPath "$INSTDIR"

    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\${APPNAME}.lnk" "$INSTDIR\orvelcalc.exe"

    ; SHCTX is the current user's or the machine's hive, as chosen above.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APPNAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orvelcalc.exe"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    ; The program started with Windows through this value; it must not outlive it.
    DeleteRegValue HKCU "${RUN_KEY}" "${APPNAME}"
    Delete "$SMPROGRAMS\${APPNAME}.lnk"
    Delete "$INSTDIR\orvelcalc.exe"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir /r "$INSTDIR\Skins"
    RMDir /r "$INSTDIR\docs"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
