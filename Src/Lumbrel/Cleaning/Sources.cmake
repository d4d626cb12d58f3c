# The cleaning pages: the cleaning-procedure tool with its procedure and step lists, the step dialogs
# and the step editors.
list(APPEND LUMBREL_AREA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/IPwcBase_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcCleanType_Items.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcCopyCleanParam_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcConfigEdit_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcOperationType_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcOperationSingle_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcOperationEdit_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PWCConfigTool_Control.cpp
  # The position parts of other step editors.
  ${CMAKE_CURRENT_LIST_DIR}/PwcPosition_Common.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PWCParam_Tray_Pos_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PWCParam_Z_Pos_Control.cpp
  # The move, wait and drive-output step editors.
  ${CMAKE_CURRENT_LIST_DIR}/PwcMove_Base.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcMoveX_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcMoveY_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcMoveZ_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcMoveTray_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcValue_Editor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcWait_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcMoveWiper_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcMoveContinue_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcDeviceDrive_Control.cpp
  # The ink step editors and the spit parameters they embed.
  ${CMAKE_CURRENT_LIST_DIR}/PwcUnitChecks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpitConfig_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcPurgeInk_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcSpitSimple_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PWCParam_Spit_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcAbsorb_Base.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcAbsorbInkOfHead_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcAbsorbInkOfTray_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PwcWipeInk_Control.cpp
  # The automatic-cleaning window and its pages.
  ${CMAKE_CURRENT_LIST_DIR}/AutoClean_Spit_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AutoClean_Clean_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AutoClean_Page_Base.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AutoClean_BeforePrint_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AutoClean_WhenPrint_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpitSlotConfig_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AutoClean_Control.cpp
  # The ready-state window and its parts.
  ${CMAKE_CURRENT_LIST_DIR}/ReadyParam_Spit_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReadyParam_AbsorbInk_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReadyParam_SpitOpen_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReadyParam_SpitClose_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReadyParam_Control.cpp
  # The purge settings page and the manual purge panel.
  ${CMAKE_CURRENT_LIST_DIR}/PurgeInkConfig_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ManualPurgeInk_Control.cpp
  # The spit status window and the 5113 nozzle-line window.
  ${CMAKE_CURRENT_LIST_DIR}/SpitStatusControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spit_Nozzle_Line_Control.cpp
  # The white-ink window: stirring and circulation.
  ${CMAKE_CURRENT_LIST_DIR}/WhiteInkDrive_Common.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WhiteInk_Stir_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WhiteInk_Loop_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WhiteInkAssistControl.cpp
  # The sub ink tanks of the status bar.
  ${CMAKE_CURRENT_LIST_DIR}/InkTankControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SubInkTankControl.cpp)
list(APPEND LUMBREL_AREA_PRIVATE_LINKS Umbrisk Dravik Brisquet)
