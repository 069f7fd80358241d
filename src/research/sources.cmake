list(APPEND PELVAN_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/groupfiles.cpp
)
list(APPEND PELVAN_GUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/descriptiondialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/groupeditordialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/researchwindow.cpp
)
