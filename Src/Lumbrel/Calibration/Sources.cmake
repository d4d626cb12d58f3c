# The calibration window and its section pages.
# The window, nozzle check, calibration settings, test print and the line pages.
list(APPEND LUMBREL_AREA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Calibration_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaliControl_Test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_Setting_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_Setting_Normal_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_Setting_Space_Base.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_Setting_HeadSpace_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_Setting_GroupSpace_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaliSection_Tabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaliControl_CheckNozzle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_CheckNozzle_Print_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaliControl_CheckNozzle_Setting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_NozzleAbandon_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_NozzleAbandon_Print_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_NozzleAbandon_Setting_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_LineLocation_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_LinePattern_Common.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_LadderLine_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaliControl_OnePassLine.cpp)
list(APPEND LUMBREL_AREA_PRIVATE_LINKS Osmiral Brisquet)
# The horizontal calibrations, the mechanical calibrations and the Z-axis resolution.
list(APPEND LUMBREL_AREA_SOURCES)
# Head overlap, colour position and the step calibrations.
list(APPEND LUMBREL_AREA_SOURCES)
