# Adds every folder directly under `parent` that has a CMakeLists.txt.
function(mt_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        get_filename_component(folder ${list} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# mt_engine_library(NAME [USES folders...] [WRAPS libraries...])
# Makes the target engine_NAME from the sources of the calling folder. USES names the engine folders beneath it;
# WRAPS names the outside libraries that it keeps to itself.
function(mt_engine_library name)
    cmake_parse_arguments(ARG "" "" "USES;WRAPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(TRANSFORM ARG_USES PREPEND engine_)
    add_library(engine_${name} STATIC ${sources})
    target_link_libraries(engine_${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_WRAPS})
    target_link_libraries(engine INTERFACE engine_${name})
endfunction()

# Precompiles the outside headers that nearly every file reads, and any others that are named.
function(mt_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
        <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
