list(APPEND PELVAN_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/fontentry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/messagelist.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wordlists.cpp
)
list(APPEND PELVAN_GUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/fontmapping.cpp
    ${CMAKE_CURRENT_LIST_DIR}/memolines.cpp
)
