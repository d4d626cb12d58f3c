# The settings pages and the configuration tool window.
list(APPEND LUMBREL_AREA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Tolvar_ConfigTool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tolvar_ConfigTool_Buttons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrinterConfig_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Advanced_Other_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdvancedSettingControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OtherSettingControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfigTypeEdit_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Preference_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlobalBasicConfig_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkConfig_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CombineSetting_1_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CombineSetting_2_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintWayListConfig_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintColorGroup_Control.cpp)
list(APPEND LUMBREL_AREA_PRIVATE_LINKS Brannoch Dravik Umbrisk Boost::filesystem)
# The print parameter and speed cells, the paper property, the head pages, the
# ink channel and ink sensor pages, the settings import and export.
list(APPEND LUMBREL_AREA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PrintParam_1_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintSpeedConfig_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadProtectConfigControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadSetting_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadPlugConfigControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InkChannelConfig_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InkSensorConfigControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingImportExport_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaperProperty_Ve82_Control.cpp)
# The UV lamp, feather, ink stripe, colour density, custom colour, ink tray and ink-quantity pages.
list(APPEND LUMBREL_AREA_SOURCES ${CMAKE_CURRENT_LIST_DIR}/UVSetting_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FeatherConfig_Control.cpp ${CMAKE_CURRENT_LIST_DIR}/InkStripe_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColorDensity_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CustomColorConfig_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InkTrayPositionControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InkQuantityMainControl.cpp)
list(APPEND LUMBREL_AREA_PRIVATE_LINKS Mirrowen Umbrisk Brisquet Dravik Thessary)
