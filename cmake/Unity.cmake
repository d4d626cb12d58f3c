# Sources compiled on their own rather than in their target's unity batch: each has a file-local name
# (an anonymous-namespace constant, helper or test fixture) that a neighbour in the same target also
# defines. Included after every target exists.
set(PRINTER_UNITY_ALONE
  Src/Pirenza/Head2Unit.cpp
  Src/Pirenza/URotate_Base.cpp
  Src/Pirenza/URotate_Software.cpp
  Src/Pirenza/UXPass_Normal.cpp
  Src/Pirenza/UnitDataPrepare.cpp
  Src/Pirenza/XPassProcess.cpp
  Src/Pirenza/XPass_Normal.cpp
  Src/Quorvel/YPassProcess.cpp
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
