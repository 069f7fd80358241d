list(APPEND PELVAN_GUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/application.cpp
    ${CMAKE_CURRENT_LIST_DIR}/workingfolder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startup.cpp
)
