list(APPEND PELVAN_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/installer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/programgroupclient.cpp
)
list(APPEND PELVAN_GUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/installerwindow.cpp
)
