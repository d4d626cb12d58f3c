# The main window's panels: print buttons, printer status and status bar, prompts, printed-area
# statistics, placeholders and the logo tool bar, the navigation column.
list(APPEND LUMBREL_AREA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ApplyPrintButtonControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Add_JobQueue_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PanelsWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FallowmereControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BottomStatus_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Prompt_Control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavigationButtonControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintAreaStatisticsControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QCustom_Container_File.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QCustom_FolderBrowser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QCustom_NavigateBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QCustom_RipFileInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QCustom_RipFileListView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QCustom_StatusLamp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QCustom_ToolBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QToolBar_Custom.cpp)
list(APPEND LUMBREL_AREA_PRIVATE_LINKS Brannoch Tarnovel)
# The hot-parameter bar above the job panels.
list(APPEND LUMBREL_AREA_SOURCES ${CMAKE_CURRENT_LIST_DIR}/MainWnd_HotParamBar.cpp)
list(APPEND LUMBREL_AREA_PRIVATE_LINKS Tessaline Morvayne Brisquet Belcaster)
