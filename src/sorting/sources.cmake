list(APPEND PELVAN_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/charactertree.cpp
    ${CMAKE_CURRENT_LIST_DIR}/charactertreemodel.cpp
)
list(APPEND PELVAN_GUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/charactertreewindow.cpp
)
