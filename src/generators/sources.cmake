list(APPEND PELVAN_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/alphabetfile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cardmaker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lettermodel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/origins.cpp
    ${CMAKE_CURRENT_LIST_DIR}/person.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stimulate.cpp
)
list(APPEND PELVAN_GUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/traitlistdialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wordmakerwindow.cpp
)
