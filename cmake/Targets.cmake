# Helpers that turn folders into targets.

# smallgame_sources(<variable> <glob>... [EXCEPT <glob>...]): the matching files, searched recursively.
function(smallgame_sources variable)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" EXCEPT)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_UNPARSED_ARGUMENTS})
    if(arg_EXCEPT)
        file(GLOB_RECURSE excepted CONFIGURE_DEPENDS ${arg_EXCEPT})
        list(REMOVE_ITEM sources ${excepted})
    endif()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# smallgame_library(<name> <glob>... [EXCEPT <glob>...] [LINKS <target>...])
function(smallgame_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCEPT;LINKS")
    smallgame_sources(sources ${arg_UNPARSED_ARGUMENTS} EXCEPT ${arg_EXCEPT})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC common ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# smallgame_program(<name> <glob>... [EXCEPT <glob>...] [LINKS <target>...])
function(smallgame_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCEPT;LINKS")
    smallgame_sources(sources ${arg_UNPARSED_ARGUMENTS} EXCEPT ${arg_EXCEPT})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE common ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(common INTERFACE fmt::fmt glm::glm tsl::ordered_map)

# Only outside headers are precompiled, so no edit to the project rebuilds them.
set(SMALLGAME_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <tsl/ordered_map.h>)
add_library(precompiled OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE ${SMALLGAME_PRECOMPILED})
