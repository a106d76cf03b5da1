# One folder is one target: its sources are the files below it.

set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# Parsing Qt's headers is most of the time a file takes to compile, so it is done once for all targets.
function(hokm_add_precompiled_headers name)
    cmake_parse_arguments(arg "" "" "HEADERS;DEPENDS" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_DEPENDS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(HOKM_PLAIN_HEADERS
    <algorithm> <any> <array> <chrono> <coroutine> <deque> <functional> <map> <memory> <optional> <ranges> <set> <span>
    <variant> <vector> <QDateTime> <QDebug> <QHash> <QJsonArray> <QJsonObject> <QObject> <QRectF> <QUrl> <QVariant>)
set(HOKM_VIEW_HEADERS ${HOKM_PLAIN_HEADERS}
    <QAbstractListModel> <QColor> <QPainter> <QPainterPath> <QQmlEngine> <QQuickItem> <QtQml/qqml.h>)
hokm_add_precompiled_headers(plain_headers HEADERS ${HOKM_PLAIN_HEADERS} DEPENDS Qt6::Core)
hokm_add_precompiled_headers(view_headers HEADERS ${HOKM_VIEW_HEADERS} DEPENDS Qt6::Quick)

function(hokm_folder_files result folder)
    list(TRANSFORM ARGN PREPEND ${folder}/)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# hokm_add_library(<target> <dependency>...): the C++ of the current folder.
function(hokm_add_library target)
    hokm_folder_files(sources ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${ARGN})
    target_precompile_headers(${target} REUSE_FROM plain_headers)
endfunction()

# hokm_add_view_module(<target> URI <module> [DEPENDS <target>...]): the C++ and the QML of the current folder.
# Whatever subfolder a view is kept in, its address is qrc:/<module path>/<Name>.qml.
function(hokm_add_view_module target)
    cmake_parse_arguments(arg "" "URI" "DEPENDS" ${ARGN})
    hokm_folder_files(sources ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
    list(REMOVE_ITEM sources main.cpp)
    hokm_folder_files(views ${CMAKE_CURRENT_SOURCE_DIR} *.qml)

    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    target_link_libraries(${target} PUBLIC Qt6::Quick ${arg_DEPENDS})
    target_precompile_headers(${target} REUSE_FROM view_headers)

    # AUTOMOC runs again when a file it has read changes, and a new header is none of them. It also runs again when a
    # list file of the folder changes, so the folder's files are recorded in one, rewritten only when they change.
    file(CONFIGURE OUTPUT ${target}_sources.cmake CONTENT "# ${sources}\n")
    include(${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.cmake)

    # The generated type registration includes each header by its bare name.
    list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE folders)
    list(TRANSFORM folders REPLACE "/[^/]+$" "")
    target_include_directories(${target} PRIVATE ${folders})

    foreach(view IN LISTS views)
        cmake_path(GET view FILENAME file)
        file(STRINGS ${view} is_singleton REGEX "^pragma Singleton")
        set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${file})
        if(is_singleton)
            set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    set(used_modules QtQuick)
    foreach(dependency IN LISTS arg_DEPENDS)
        get_target_property(uri ${dependency} QT_QML_MODULE_URI)
        if(uri)
            list(APPEND used_modules ${uri})
        endif()
    endforeach()

    if(NOT HOKM_PRECOMPILE_QML)
        set(no_cachegen NO_CACHEGEN)
    endif()
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX / QML_FILES ${views}
        DEPENDENCIES ${used_modules} NO_LINT ${no_cachegen})
    target_precompile_headers(${target}plugin REUSE_FROM view_headers)
    set_property(GLOBAL APPEND PROPERTY HOKM_VIEW_MODULES ${target} ${target}plugin)
endfunction()
