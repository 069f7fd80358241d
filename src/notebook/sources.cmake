list(APPEND PELVAN_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/castcheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/foldedletters.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notebook.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notebookexport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recordfile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recordsearch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recovery.cpp
)
list(APPEND PELVAN_GUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/finddialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/castcheckwindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notebookaids.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recordmemo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recordnavigation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/textrecordpage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notebookwindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notebookpages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notebooknavigation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notebookrecords.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notebooksearch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notebookpopup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notebookgenerators.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notebookrecovery.cpp
)
