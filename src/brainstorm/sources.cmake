list(APPEND PELVAN_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/backup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/brainstorm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/brainstormstate.cpp
)
list(APPEND PELVAN_GUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/aboutbox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/brainstormwindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/originchooser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/setupdialog.cpp
)
