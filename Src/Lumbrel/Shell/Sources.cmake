# What the two Qt main windows share: the panels, the bus relay, the status enabling and title, the
# job commands, the stored window state and closing.
list(APPEND LUMBREL_AREA_SOURCES ${CMAKE_CURRENT_LIST_DIR}/MainWnd_Base.cpp)
list(APPEND LUMBREL_AREA_PRIVATE_LINKS Brannoch Mirrowen Umbrisk Pemberlin Brisquet)
# The menus, the tool bar and the commands behind them (tools, settings-file tools, Debug and Test).
list(APPEND LUMBREL_AREA_SOURCES ${CMAKE_CURRENT_LIST_DIR}/MainWnd_Base_Menus.cpp ${CMAKE_CURRENT_LIST_DIR}/MainWnd_Base_Tools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainWnd_Base_ConfigFiles.cpp ${CMAKE_CURRENT_LIST_DIR}/MainWnd_Base_DebugTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainWnd_Base_PendingPages.cpp ${CMAKE_CURRENT_LIST_DIR}/Tolvar_MainApp_Menus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tolvar_MainWindow_Commands.cpp)
list(APPEND LUMBREL_AREA_PRIVATE_LINKS Osmiral Tarnovel Tessaline Veydrin Orsolet Salvane Belcaster Strathen Boost::filesystem)
