# The service tools: firmware update and conversion, configuration file versions, EEPROM, registers,
# map ids, and the print-data, raw command, panel key and simulated print test pages.
list(APPEND LUMBREL_AREA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FWUpdate_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tolvar_FWFileConvert.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileVersionControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tolvar_EEprom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegisterMonitor_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegisterMonitor_Board_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpRegValue_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapId_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TestControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Debug_Test_1_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyBoardTestControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimulatePrint_Control.cpp)
list(APPEND LUMBREL_AREA_PRIVATE_LINKS Cadwallow Brisquet Brannoch Strathen Trevanny)
# The Epson waveform tools: the tool window, its segment table and dialogs, the curve views, the
# download worker, the head waveform settings page and the MIF conversion window.
list(APPEND LUMBREL_AREA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Ch7ParamEditControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaveSegmentEditControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaveCurveControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DownloadWaveData2_Worker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaveSegListControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tolvar_Waveform_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeadSetting_Waveform_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Waveform2Mif_Epson.cpp)
# The RIP-file merge window and the RIP library its worker lives in.
list(APPEND LUMBREL_AREA_SOURCES ${CMAKE_CURRENT_LIST_DIR}/Tolvar_RipFileMerge_Control.cpp)
list(APPEND LUMBREL_AREA_PRIVATE_LINKS Ostraval)
