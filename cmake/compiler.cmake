# How every target of the project is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_library(tumbo_options INTERFACE)
target_include_directories(tumbo_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(tumbo_options INTERFACE GLM_FORCE_CTOR_INIT)
# Without contraction a seed gives the same match at every optimisation level.
target_compile_options(tumbo_options INTERFACE
    -O2 -g1 -Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off
    $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess -Wno-restrict -Wno-maybe-uninitialized>)

# With optimisation, GCC 12 sees overflows inside std::string that are not there.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND NOT TUMBO_QUICK)
    target_compile_options(tumbo_options INTERFACE
        -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()

find_program(MOLD mold)
if(MOLD)
    target_link_options(tumbo_options INTERFACE -fuse-ld=mold)
endif()

if(TUMBO_SANITIZE)
    target_compile_options(tumbo_options INTERFACE
        -O1 -fsanitize=${TUMBO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(tumbo_options INTERFACE -fsanitize=${TUMBO_SANITIZE})
    if(TUMBO_SANITIZE MATCHES undefined AND CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        # Clang 14 cannot lay out the function-type checks of some coroutines.
        target_compile_options(tumbo_options INTERFACE -fno-sanitize=function)
    endif()
    if(TUMBO_SANITIZE MATCHES thread AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        # GCC warns that the race detector cannot see Asio's fences. The locks of the I/O queue,
        # which it does see, order the same handlers.
        target_compile_options(tumbo_options INTERFACE -Wno-tsan)
    endif()
endif()

if(TUMBO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        message(FATAL_ERROR "The fuzz targets need clang's libFuzzer: configure with the fuzz preset")
    endif()
    # Every layer reports its coverage, so that the fuzzer finds its way deep into the game. The
    # default build holds the code to its warnings; clang warns of other things, which must not
    # keep the fuzzers from running.
    target_compile_options(tumbo_options INTERFACE -fsanitize=fuzzer-no-link -Wno-error)
endif()

set(TUMBO_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `result` to every source file below the given folders.
function(tumbo_glob result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Declares a layer made of every source file below the given folders, with the common headers
# precompiled, or with those of the target given after PRECOMPILED_BY.
function(tumbo_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" PRECOMPILED_BY "")
    tumbo_glob(sources ${layer_UNPARSED_ARGUMENTS})
    add_library(${name} OBJECT ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_libraries(${name} PUBLIC tumbo_options)
    if(layer_PRECOMPILED_BY)
        target_precompile_headers(${name} REUSE_FROM ${layer_PRECOMPILED_BY})
    else()
        target_precompile_headers(${name} PRIVATE ${TUMBO_COMMON_HEADERS})
    endif()
endfunction()

# Declares the game's folder src/<name> as the target tumbo_<name>, standing on tumbo_<below>.
# Further arguments give the folders to take the sources from in place of src/<name>. The game's
# folders share the precompiled headers of the lowest.
function(tumbo_folder name below)
    set(folders ${ARGN})
    if(NOT folders)
        set(folders src/${name})
    endif()
    if(name STREQUAL foundation)
        tumbo_layer(tumbo_${name} ${folders})
    else()
        tumbo_layer(tumbo_${name} ${folders} PRECOMPILED_BY tumbo_foundation)
    endif()
    target_link_libraries(tumbo_${name} PUBLIC tumbo_${below})
    tumbo_quick(tumbo_${name})
endfunction()

# Lets TUMBO_QUICK switch a target's optimisation off.
add_library(tumbo_unoptimised INTERFACE)
target_compile_options(tumbo_unoptimised INTERFACE -O0)
function(tumbo_quick name)
    if(TUMBO_QUICK)
        target_link_libraries(${name} PRIVATE tumbo_unoptimised)
    endif()
endfunction()
