; The Velmora installer: a 64-bit, per-user install that needs no
; administrator rights. Built by the "installer" target of the Windows tree:
;   makensis -INPUTCHARSET UTF8 -DVERSION=0.1.0 -DSTAGE=<folder with the four files>
;            -DICON=<velmora.ico> -DOUTFILE=<setup.exe> velmora.nsi
;
; Command line (besides NSIS's own /S and /D=FOLDER, which must come last):
;   /AUTOSTART   select "Start with Windows" (also in silent mode)
;
; It installs Velmora.exe, velmora-cal.exe, README.txt, LICENSE.txt and
; Uninstall.exe into $LOCALAPPDATA\Programs\Velmora, a Start-menu shortcut,
; its uninstall entry under HKCU, and, when chosen, a shortcut in the user's
; Startup folder set to "Run: Minimized", so that Velmora starts in the
; notification area at sign-in. The uninstaller removes exactly these, and a
; Run value under HKCU that earlier versions wrote for the same choice. A
; running copy of Velmora is asked to end (through its own exit message)
; before files are replaced or removed.
;
; Installer and uninstaller speak Simplified Chinese or English. NSIS picks
; the language table whose LANGID equals the user's UI language
; (GetUserDefaultUILanguage), then one with the same primary language, then
; the first one: Chinese for zh-CN, zh-SG and every other Chinese locale,
; English for everything else. The licence is shown as it is, in English.
;
; The output is reproducible: nothing here reads the clock, and the build
; gives the staged files one fixed time (SOURCE_DATE_EPOCH), the time that
; File stores for each of them.

Target amd64-unicode
SetCompressor /SOLID lzma

!ifndef VERSION | STAGE | ICON | OUTFILE
  !error "VERSION, STAGE, ICON and OUTFILE must be defined (-D on the makensis command line)"
!endif

!define APP "Velmora"
!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
; Where earlier versions kept "Start with Windows": a value named ${APP}.
; A Run value cannot carry a show state; the Startup shortcut can.
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define STARTUP_LNK "$SMSTARTUP\${APP}.lnk"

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

; The footer shows ours, not NSIS's build string.
BrandingText "${APP} ${VERSION}"

; The account the installer runs as, when it runs elevated ("Run as
; administrator", or started by an elevated program); empty otherwise. An
; elevated installer still installs per user, but for the account it runs
; as, which may not be the one signed in: the first page says so.
Var ElevatedAccount

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\Velmora.exe"
!define MUI_CUSTOMFUNCTION_GUIINIT SetBranding
!define MUI_CUSTOMFUNCTION_UNGUIINIT un.SetBranding
!define MUI_LICENSEPAGE_TEXT_TOP "$(LicenceIntro)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenceAccept)"

; MUI2 gives every page the caption " ", which NSIS appends to the window's
; title ("Velmora Setup "); each page's show function writes the title again.
!define MUI_PAGE_CUSTOMFUNCTION_SHOW LicenceShow
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!define MUI_COMPONENTSPAGE_TEXT_COMPLIST "$(ComponentsList)"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW SetTitle
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_PAGE_CUSTOMFUNCTION_SHOW SetTitle
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_CUSTOMFUNCTION_SHOW SetTitle
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW SetTitle
!insertmacro MUI_PAGE_FINISH
; NSIS's Chinese texts for this page (and the components page's label) have
; blanks before "。" and after the labels; ours have none.
!define MUI_PAGE_HEADER_SUBTEXT "$(UnConfirmSubtitle)"
!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(UnConfirmTop)"
!define MUI_UNCONFIRMPAGE_TEXT_LOCATION "$(UnConfirmFolder)"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.SetTitle
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.SetTitle
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.SetTitle
!insertmacro MUI_UNPAGE_FINISH

; The first language is the one for every UI language without a table here.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"

!define EN ${LANG_ENGLISH}
!define ZH ${LANG_SIMPCHINESE}
LangString LicenceIntro ${EN} "Velmora is free software under the MIT licence, whose text follows (in English)."
LangString LicenceIntro ${ZH} "Velmora 是自由软件，以 MIT 许可证发布。许可证原文（英文）如下。"
LangString LicenceAccept ${EN} "If you accept the terms of the licence, click I Agree to continue. You must accept them to install Velmora."
LangString LicenceAccept ${ZH} "如果你接受许可证的条款，请点击“我接受”继续。只有接受这些条款才能安装 Velmora。"
LangString ElevatedNote ${EN} "Setup runs as administrator: Velmora will be installed for the account $ElevatedAccount only."
LangString ElevatedNote ${ZH} "安装程序正以管理员身份运行：Velmora 将只安装给账户 $ElevatedAccount。"
LangString UnConfirmSubtitle ${EN} "Remove Velmora from your computer."
LangString UnConfirmSubtitle ${ZH} "从本机卸载 Velmora。"
LangString UnConfirmTop ${EN} "Velmora will be uninstalled from the following folder. Click Uninstall to start the uninstallation."
LangString UnConfirmTop ${ZH} "将从以下文件夹卸载 Velmora。点击“卸载”开始卸载。"
LangString UnConfirmFolder ${EN} "Uninstalling from:"
LangString UnConfirmFolder ${ZH} "卸载目录："
LangString ComponentsList ${EN} "Select components to install:"
LangString ComponentsList ${ZH} "选定安装的组件："
LangString AutostartName ${EN} "Start with Windows"
LangString AutostartName ${ZH} "开机时启动"
LangString AutostartDesc ${EN} "Starts Velmora in the notification area each time you sign in to Windows. Its icon's menu shows the calendar or ends it."
LangString AutostartDesc ${ZH} "每次登录 Windows 时在通知区域启动 Velmora。其图标的菜单可显示日历或退出。"
LangString ProgramDesc ${EN} "The calendar window Velmora.exe, the terminal calendar velmora-cal.exe and a Start-menu shortcut."
LangString ProgramDesc ${ZH} "日历窗口 Velmora.exe、终端日历 velmora-cal.exe 和开始菜单中的快捷方式。"
LangString StillRunning ${EN} "Velmora is still running. Please end it (in its tray menu: 退出), then choose Retry."
LangString StillRunning ${ZH} "Velmora 仍在运行。请先退出它（托盘菜单中的“退出”），然后选择“重试”。"

Function SetTitle
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^SetupCaption)"
FunctionEnd
Function un.SetTitle
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^UninstallCaption)"
FunctionEnd

; MUI2 writes the footer with a blank after it; ours has none.
!macro SET_BRANDING un
Function ${un}SetBranding
  SendMessage $mui.Branding.Text ${WM_SETTEXT} 0 "STR:$(^Branding)"
FunctionEnd
!macroend
!insertmacro SET_BRANDING ""
!insertmacro SET_BRANDING "un."

Function LicenceShow
  Call SetTitle
  ${If} $ElevatedAccount != ""
    SendMessage $mui.Header.SubText ${WM_SETTEXT} 0 "STR:$(ElevatedNote)"
  ${EndIf}
FunctionEnd

; Sets ElevatedAccount when the process token is elevated (TokenElevation,
; class 20, as Microsoft's GetTokenInformation documentation gives it).
Function DetectElevation
  StrCpy $ElevatedAccount ""
  System::Call 'advapi32::OpenProcessToken(p -1, i 8, *p .r1) i .r0'  ; TOKEN_QUERY
  ${If} $0 = 0
    Return
  ${EndIf}
  System::Call 'advapi32::GetTokenInformation(p r1, i 20, *i .r2, i 4, *i .r3) i .r0'
  System::Call 'kernel32::CloseHandle(p r1)'
  ${If} $0 <> 0
  ${AndIf} $2 <> 0
    System::Call 'advapi32::GetUserNameW(w .r2, *i ${NSIS_MAX_STRLEN}) i .r0'
    ${If} $0 <> 0
      StrCpy $ElevatedAccount $2
    ${EndIf}
  ${EndIf}
FunctionEnd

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
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(StillRunning)" /SD IDCANCEL IDRETRY retry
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

; Off on a first install; on an upgrade it keeps what was chosen before,
; with this version's shortcut or an earlier version's Run value.
Section /o "$(AutostartName)" SecAutostart
SectionEnd

; The Startup shortcut follows the choice, so that an upgrade can also turn
; it off. "Run: Minimized" (the shortcut's show command SW_SHOWMINNOACTIVE,
; which NSIS writes for SW_SHOWMINIMIZED) makes Velmora start in the
; notification area. An earlier version's Run value goes either way: the
; shortcut now carries the choice, and the value would start the window shown.
Section "-autostart"
  ${If} ${SectionIsSelected} ${SecAutostart}
    SetOutPath "$INSTDIR"
    CreateDirectory "$SMSTARTUP"
    CreateShortcut "${STARTUP_LNK}" "$INSTDIR\Velmora.exe" "" "$INSTDIR\Velmora.exe" 0 SW_SHOWMINIMIZED
  ${Else}
    Delete "${STARTUP_LNK}"
  ${EndIf}
  DeleteRegValue HKCU "${RUN_KEY}" "${APP}"
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "$(ProgramDesc)"
  !insertmacro MUI_DESCRIPTION_TEXT ${SecAutostart} "$(AutostartDesc)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
  Call DetectElevation
  ClearErrors
  ReadRegStr $0 HKCU "${RUN_KEY}" "${APP}"
  ${IfNot} ${Errors}
  ${OrIf} ${FileExists} "${STARTUP_LNK}"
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
  Delete "${STARTUP_LNK}"
  DeleteRegValue HKCU "${RUN_KEY}" "${APP}"
  DeleteRegKey HKCU "${UNINST_KEY}"
SectionEnd
