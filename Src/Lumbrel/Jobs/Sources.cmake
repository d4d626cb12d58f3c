# The job panels of the Qt main window: the job list, the job information panel, the job preview and
# the print history window.
list(APPEND LUMBREL_AREA_SOURCES ${CMAKE_CURRENT_LIST_DIR}/PrintJobPanel_Relay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintJobListControl.cpp ${CMAKE_CURRENT_LIST_DIR}/PrintJobInfo_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintPreview_Control.cpp ${CMAKE_CURRENT_LIST_DIR}/PrintJobHistory_Control.cpp)
list(APPEND LUMBREL_AREA_PRIVATE_LINKS Quintara)
