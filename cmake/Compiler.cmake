# The language level and the warnings that every target shares.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC before 13 miscompiles coroutines. Use clang or a newer GCC.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(MSVC)
    add_compile_options(/W4 /utf-8 $<$<BOOL:${HOKM_WARNINGS_AS_ERRORS}>:/WX>)
else()
    # Option structs are filled by name, and what is left out is meant to take its default.
    add_compile_options(-Wall -Wextra -Wno-missing-field-initializers $<$<BOOL:${HOKM_WARNINGS_AS_ERRORS}>:-Werror>)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Without this a precompiled header differs on every build and ccache never hits.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

if(HOKM_SANITIZE)
    # The coverage that guides the fuzz targets costs the other tests little.
    add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

add_compile_definitions(QT_NO_KEYWORDS)
