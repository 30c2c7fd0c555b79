; The Velmora installer: a 64-bit, per-user install that needs no
; administrator rights. Built by the "installer" target of the Windows tree:
;   makensis -DVERSION=0.1.0 -DSTAGE=<folder with the four files>
;            -DICON=<velmora.ico> -DOUTFILE=<setup.exe> velmora.nsi
;
; Command line (besides NSIS's own /S and /D=FOLDER, which must come last):
;   /AUTOSTART   select "Start with Windows" (also in silent mode)
;
; It installs Velmora.exe, velmora-cal.exe, README.txt, LICENSE.txt and
; Uninstall.exe into $LOCALAPPDATA\Programs\Velmora, a Start-menu shortcut,
; its uninstall entry under HKCU, and, when chosen, a Run value under HKCU.
; The uninstaller removes exactly these. A running copy of Velmora is asked to
; end (through its own exit message) before files are replaced or removed.

Target amd64-unicode
SetCompressor /SOLID lzma

!ifndef VERSION | STAGE | ICON | OUTFILE
  !error "VERSION, STAGE, ICON and OUTFILE must be defined (-D on the makensis command line)"
!endif

!define APP "Velmora"
!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APP}"
InstallDirRegKey HKCU "${UNINST_KEY}" "InstallLocation"
RequestExecutionLevel user
ManifestDPIAware true
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${APP}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${APP} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 the Velmora team. MIT licence."

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"
!include "LogicLib.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\Velmora.exe"

!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; EndRunningCopy / un.EndRunningCopy: asks a running Velmora to end, as its
; own exit command does, and waits (at most 10 s) until its application
; window is gone and Velmora.exe can be replaced. Gives up with a message
; (in silent mode: aborts) when it does not end.
!macro END_RUNNING_COPY un
Function ${un}EndRunningCopy
  Push $0
  Push $1
  Push $2
retry:
  FindWindow $0 "TApplication" "${APP}"
  StrCmp $0 0 unlocked
  System::Call 'user32::RegisterWindowMessageW(w "Velmora.ExitRequest") i .r1'
  SendMessage $0 $1 0 0 /TIMEOUT=5000
  StrCpy $2 0
wait_window:
  FindWindow $0 "TApplication" "${APP}"
  StrCmp $0 0 unlocked
  IntOp $2 $2 + 1
  IntCmp $2 100 still_running
  Sleep 100
  Goto wait_window
unlocked:
  ; The window goes first; the process ends a moment later. Until it has,
  ; Velmora.exe cannot be opened for writing.
  IfFileExists "$INSTDIR\Velmora.exe" 0 done
  StrCpy $2 0
wait_file:
  ClearErrors
  FileOpen $0 "$INSTDIR\Velmora.exe" a
  IfErrors 0 closed
  IntOp $2 $2 + 1
  IntCmp $2 100 still_running
  Sleep 100
  Goto wait_file
closed:
  FileClose $0
  Goto done
still_running:
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${APP} is still running. Please end it (its tray menu: 退出), then choose Retry." /SD IDCANCEL IDRETRY retry
  Pop $2
  Pop $1
  Pop $0
  Abort
done:
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro END_RUNNING_COPY ""
!insertmacro END_RUNNING_COPY "un."

Section "${APP}" SecProgram
  SectionIn RO
  Call EndRunningCopy
  SetOutPath "$INSTDIR"
  File "${STAGE}\Velmora.exe"
  File "${STAGE}\velmora-cal.exe"
  File "${STAGE}\README.txt"
  File "${STAGE}\LICENSE.txt"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\Velmora.exe"

  WriteRegStr HKCU "${UNINST_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKCU "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINST_KEY}" "Publisher" "the Velmora team"
  WriteRegStr HKCU "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\Velmora.exe"
  WriteRegStr HKCU "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINST_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINST_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINST_KEY}" "EstimatedSize" $0
SectionEnd

; Off on a first install; on an upgrade it keeps what was chosen before.
Section /o "Start with Windows" SecAutostart
SectionEnd

; The Run value follows the choice, so that an upgrade can also turn it off.
Section "-autostart"
  ${If} ${SectionIsSelected} ${SecAutostart}
    WriteRegStr HKCU "${RUN_KEY}" "${APP}" '"$INSTDIR\Velmora.exe"'
  ${Else}
    DeleteRegValue HKCU "${RUN_KEY}" "${APP}"
  ${EndIf}
SectionEnd

Function .onInit
  ClearErrors
  ReadRegStr $0 HKCU "${RUN_KEY}" "${APP}"
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecAutostart}
  ${EndIf}
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/AUTOSTART" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecAutostart}
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Call un.EndRunningCopy
  Delete "$INSTDIR\Velmora.exe"
  Delete "$INSTDIR\velmora-cal.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\Uninstall.exe"
  ; Not /r: the folder goes only when nothing of the user's is left in it.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${APP}.lnk"
  DeleteRegValue HKCU "${RUN_KEY}" "${APP}"
  DeleteRegKey HKCU "${UNINST_KEY}"
SectionEnd
