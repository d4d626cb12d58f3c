# The service tools: firmware update and conversion, configuration file versions, EEPROM, registers
# and map ids.
list(APPEND LUMBREL_AREA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FWUpdate_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tolvar_FWFileConvert.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileVersionControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tolvar_EEprom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegisterMonitor_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegisterMonitor_Board_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpRegValue_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapId_Control.cpp)
list(APPEND LUMBREL_AREA_PRIVATE_LINKS Cadwallow Brisquet Brannoch Strathen Trevanny)
