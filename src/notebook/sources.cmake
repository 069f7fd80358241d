list(APPEND PELVAN_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/recordfile.cpp
)
list(APPEND PELVAN_GUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/NoteBookUnit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NoteBookPages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NoteBookNavigation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NoteBookRecords.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NoteBookSearch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NoteBookPopup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NoteBookGenerators.cpp
    ${CMAKE_CURRENT_LIST_DIR}/findunit.cpp
)
