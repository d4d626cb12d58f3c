# What the two Qt main windows share: the panels, the bus relay, the status enabling and title, the
# job commands, the stored window state and closing.
list(APPEND LUMBREL_AREA_SOURCES ${CMAKE_CURRENT_LIST_DIR}/MainWnd_Base.cpp)
list(APPEND LUMBREL_AREA_PRIVATE_LINKS Brannoch Mirrowen Umbrisk Pemberlin Brisquet)
