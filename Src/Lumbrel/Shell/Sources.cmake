# What the two Qt main windows share: the panels, the bus relay, the status enabling and title, the
# job commands, the stored window state and closing.
list(APPEND LUMBREL_AREA_SOURCES ${CMAKE_CURRENT_LIST_DIR}/MainWnd_Base.cpp)
list(APPEND LUMBREL_AREA_PRIVATE_LINKS Brannoch Mirrowen Umbrisk Pemberlin Brisquet)
# Jogs, origins, the operator panel's keys and the hot folder of both windows.
list(APPEND LUMBREL_AREA_SOURCES ${CMAKE_CURRENT_LIST_DIR}/MainWnd_Base_Jog.cpp ${CMAKE_CURRENT_LIST_DIR}/MainWnd_Base_Origin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainWnd_Base_LcdKey.cpp ${CMAKE_CURRENT_LIST_DIR}/MainWnd_Base_HotFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tolvar_MainApp_Jog.cpp ${CMAKE_CURRENT_LIST_DIR}/Tolvar_MainWindow_Jog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/About_Control.cpp)
list(APPEND LUMBREL_AREA_PRIVATE_LINKS Tarnovel Morvayne)
# The menus, the tool bar and the commands behind them (tools, settings-file tools, Debug and Test).
list(APPEND LUMBREL_AREA_SOURCES ${CMAKE_CURRENT_LIST_DIR}/MainWnd_Base_Menus.cpp ${CMAKE_CURRENT_LIST_DIR}/MainWnd_Base_Tools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainWnd_Base_ConfigFiles.cpp ${CMAKE_CURRENT_LIST_DIR}/MainWnd_Base_DebugTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tolvar_MainApp_Menus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tolvar_MainWindow_Commands.cpp)
list(APPEND LUMBREL_AREA_PRIVATE_LINKS Osmiral Tarnovel Tessaline Veydrin Orsolet Salvane Belcaster Strathen Boost::filesystem)
