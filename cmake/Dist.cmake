# The folder that is shipped. Programs and libraries are built straight into it, so it is always ready to run.

set(HOKM_DIST_DIR ${PROJECT_BINARY_DIR}/dist)
set(HOKM_ASSET_DIR ${HOKM_DIST_DIR}/data/hostview_assets)
set(HOKM_THIRD_PARTY_DIR ${PROJECT_SOURCE_DIR}/build/third_party/node_modules)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

# Everything in the asset folder.
add_custom_target(assets ALL)

# hokm_ship(<target> [<folder inside dist>])
function(hokm_ship target)
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${HOKM_DIST_DIR}
        LIBRARY_OUTPUT_DIRECTORY ${HOKM_DIST_DIR}/${ARGN})
endfunction()

# hokm_ship_assets(<name> <folder inside the asset folder> <file>...)
function(hokm_ship_assets name folder)
    foreach(source IN LISTS ARGN)
        cmake_path(GET source FILENAME file)
        set(copy ${HOKM_ASSET_DIR}/${folder}/${file})
        add_custom_command(OUTPUT ${copy} DEPENDS ${source} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy})
        list(APPEND copies ${copy})
    endforeach()
    add_custom_target(${name}_assets DEPENDS ${copies})
    add_dependencies(assets ${name}_assets)
endfunction()

hokm_ship_assets(config config ${PROJECT_SOURCE_DIR}/config/backend.json ${PROJECT_SOURCE_DIR}/config/links.json)

find_file(HOKM_ICON_FONT MaterialIcons-Regular.ttf
    PATHS /usr/share/fonts/truetype/material-design-icons-iconfont REQUIRED)
set(text_fonts Regular Medium SemiBold Bold ExtraBold Black)
list(TRANSFORM text_fonts REPLACE ".+" "${HOKM_THIRD_PARTY_DIR}/vazirmatn/fonts/ttf/Vazirmatn-\\0.ttf")
hokm_ship_assets(font assets/fonts ${HOKM_ICON_FONT} ${text_fonts})
