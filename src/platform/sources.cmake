list(APPEND PELVAN_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/bytetext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/configdir.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dde.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fileio.cpp
    ${CMAKE_CURRENT_LIST_DIR}/launcher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/profilefile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/programmanagerservice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/randomsource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shippedfiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/textfile.cpp
)
list(APPEND PELVAN_GUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/accessibility.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/helpwindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/messages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sessionend.cpp
    ${CMAKE_CURRENT_LIST_DIR}/singleinstance.cpp
)
