# The calibration window and its section pages.
# The window, nozzle check, calibration settings, test print and the line pages.
list(APPEND LUMBREL_AREA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Calibration_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CaliPage_Common.cpp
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
list(APPEND LUMBREL_AREA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Cali_Horizon_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_Horizon_Setting_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_Horizon_Unidir_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_Horizon_Unidir_Head_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_Horizon_Unidir_Common.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_Horizon_Unidir_Page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_Horizon_bidir_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_Horizon_Verify_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_M_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_M_Page_Common.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_M_SurfaceParallel_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_M_HeadVertical_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_M_HeadAlignH_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_M_HeadAlignV_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Cali_Motor_Z_Control.cpp)
list(APPEND LUMBREL_AREA_PRIVATE_LINKS Brisquet Dravik)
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
