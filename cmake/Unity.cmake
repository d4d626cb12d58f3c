# Sources compiled on their own rather than in their target's unity batch: each has a file-local name
# (an anonymous-namespace constant, helper or test fixture) that a neighbour in the same target also
# defines. Included after every target exists.
set(PRINTER_UNITY_ALONE
  Platform/Emulator/EmuMotion.cpp
  Platform/Emulator/EmuPrintRing.cpp
  Platform/Strathen/StrathenBackendRaw.cpp
  Src/Brisquet/DLL_Helper.cpp
  Src/Brisquet/DLL_Helper_Identity.cpp
  Src/Brisquet/DLL_Helper_Motion.cpp
  Src/Brisquet/DLL_Helper_Spit.cpp
  Src/Brisquet/DLL_Helper_Wave2.cpp
  Src/Brisquet/DLL_Helper_WaveData.cpp
  Src/Brisquet/DLL_Helper_Waveform.cpp
  Src/Brisquet/PacketSet_SendProcedure.cpp
  Src/Brisquet/PrintDataPrepare.cpp
  Src/Brisquet/SendPrintData.cpp
  Src/Dravik/Communication_Usb_Moves.cpp
  Src/Ferrand/CHeadBoardDefault.cpp
  Src/Ferrand/CHeadBoardDoubleFiber.cpp
  Src/Ferrand/CMainBoardDoubleFiberMotors.cpp
  Src/Pirenza/Head2Unit.cpp
  Src/Pirenza/URotate_Base.cpp
  Src/Pirenza/URotate_Software.cpp
  Src/Pirenza/UXPass_Normal.cpp
  Src/Pirenza/UnitDataPrepare.cpp
  Src/Pirenza/XPassProcess.cpp
  Src/Pirenza/XPass_Normal.cpp
  Src/Quintara/SendPrintCmd_Base.cpp
  Src/Quintara/SendPrintCmd_LoMachine_Pause.cpp
  Src/Quintara/SendPrintCmd_LoMachine_Prepare.cpp
  Src/Quintara/SendPrintCmd_LoMachine_Uv.cpp
  Src/Quintara/SendPrintCmd_Ve2.cpp
  Src/Quintara/SendPrintCmd_Ve6.cpp
  Src/Quintara/SendPrintCmd_Ve7.cpp
  Src/Quintara/SendPrintCmd_Ve80.cpp
  Src/Quintara/SendPrintCmd_Ve81.cpp
  Src/Quintara/SendPrintCmd_Ve82.cpp
  Src/Quintara/SendPrintCmd_VeMachine_Steps.cpp
  Src/Quorvel/YPassProcess.cpp
  Src/Ravenholt/COnlinePortMonitor_Ve1.cpp
  Src/Ravenholt/COnlinePortMonitor_Ve2.cpp
  Src/Tarnovel/CFindMedia.cpp
  Src/Tarnovel/CMeasureHeight.cpp
  Src/Tarnovel/CMotor2JobOrigin_M2.cpp
  Src/Tarnovel/CMotor2SpitPosition_X.cpp
  Src/Tarnovel/CMotorMoveStart_Y.cpp
  Src/Tarnovel/Motor2Origin_Y2.cpp
  Src/Tarnovel/Motor2Origin_tray.cpp
  Src/Tarnovel/Motor2PrintOrigin_Z.cpp
  Src/Trevanny/Packet_RReg_Reply.cpp
  Src/Trevanny/Packet_RReg_Request.cpp
  Src/Trevanny/Packet_WReg_Request.cpp
  Src/Ulvane/CUSBDevice3.cpp
  Src/Umbrisk/WhiteInk_Base.cpp
  Src/Vandrel/PatternUnitDataRotate.cpp
  Src/Vandrel/Unit2Board.cpp
  Src/Vandrel/Unit2Board_Line.cpp
  Src/Wolverd/ColorDataReader_Base.cpp
  Src/Wolverd/SourceBandDispatcher.cpp
  Src/Wolverd/SourceBandReceiver.cpp
  Src/Wolverd/YShiftProcessor.cpp
  tests/Pirenza/URotateTest.cpp
  tests/Pirenza/UXPassTest.cpp
  tests/Pirenza/UnitData2RotateDataTest.cpp
  tests/Pirenza/XPassFrameTest.cpp
  tests/Pirenza/XPassNormalTest.cpp
  tests/Wolverd/SourceBandReceiverTest.cpp
)
foreach(source IN LISTS PRINTER_UNITY_ALONE)
  # Test folders are not part of a build without tests (the fuzz and bench scripts configure so).
  if(source MATCHES "^tests/" AND NOT PRINTER_TESTS)
    continue()
  endif()
  get_filename_component(dir ${PROJECT_SOURCE_DIR}/${source} DIRECTORY)
  set_source_files_properties(${PROJECT_SOURCE_DIR}/${source} DIRECTORY ${dir} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endforeach()
