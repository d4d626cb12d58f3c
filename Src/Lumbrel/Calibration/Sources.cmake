# The calibration window and its section pages.
# The window, nozzle check, calibration settings, test print and the line pages.
list(APPEND LUMBREL_AREA_SOURCES)
# The horizontal calibrations, the mechanical calibrations and the Z-axis resolution.
list(APPEND LUMBREL_AREA_SOURCES)
# Head overlap, colour position and the step calibrations.
list(APPEND LUMBREL_AREA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Cali_Step_NozzleCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_Step_Prepare_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_Step_Basic_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaliControl_Step_Normal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_Step_Verify_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_Step_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaliWidthPair.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaliHeadOverlap_Common.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_HeadOverlap_Print_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_HeadOverlap_Verify_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_HeadOverlap_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_ColorPosition_Control.cpp)
list(APPEND LUMBREL_AREA_PRIVATE_LINKS Tessaline Jastrel)
