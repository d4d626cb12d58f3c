# The job panels of the Qt main window: the job list, the job information panel, the job preview and
# the print history window.
list(APPEND LUMBREL_AREA_SOURCES ${CMAKE_CURRENT_LIST_DIR}/PrintJobPanel_Relay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintJobListControl.cpp ${CMAKE_CURRENT_LIST_DIR}/PrintJobInfo_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintPreview_Control.cpp ${CMAKE_CURRENT_LIST_DIR}/PrintJobHistory_Control.cpp)
# The job property dialog and its pages: the job's basic settings, copies, print region and print way.
list(APPEND LUMBREL_AREA_SOURCES ${CMAKE_CURRENT_LIST_DIR}/JobProperty_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JobBasicConfig_Control.cpp ${CMAKE_CURRENT_LIST_DIR}/CopyConfig_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegionConfig_Control.cpp ${CMAKE_CURRENT_LIST_DIR}/PrintWayConfig_Control.cpp)
list(APPEND LUMBREL_AREA_PRIVATE_LINKS Quintara)
