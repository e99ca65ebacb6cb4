# The language, the warnings and the tools that make the build quick.

option(MT_WARNINGS_AS_ERRORS "Fail the build on a compiler warning" OFF)
set(MT_SANITIZERS "" CACHE STRING "The list for -fsanitize=, or empty")
option(MT_FUZZ "Build the fuzz targets; needs clang, and fuzzer-no-link among the sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)  # GNU mode defines the macro `unix`, which is a field of the save envelope.
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Peers generate the same world from the same seeds, so no machine may fuse a multiply with an add.
add_compile_options(-ffp-contract=off -fno-math-errno -Wall -Wextra -Wno-missing-field-initializers)
if(MT_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # Once inlined, libstdc++'s own strings and vectors set these off in g++ 12.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
endif()
if(MT_SANITIZERS)
    add_compile_options(-fsanitize=${MT_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${MT_SANITIZERS})
endif()
if(MT_FUZZ)
    # With coverage for the fuzzer, clang 14 cannot compile our coroutines under these two checks.
    add_compile_options(-fno-sanitize=vptr,function)
endif()

find_program(CMAKE_CXX_COMPILER_LAUNCHER ccache)
find_program(MT_MOLD mold)
if(MT_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
