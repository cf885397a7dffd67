# The packaged libraries, grouped by the layer that may use them. packages.txt lists the packages.

find_package(PkgConfig REQUIRED)

# Sets PREFIX_ARCHIVES to the static archives of the libraries named, or to nothing unless all
# of them are installed.
function(tumbo_archives_of prefix)
    set(archives)
    foreach(name ${ARGN})
        find_library(${prefix}_${name}_ARCHIVE lib${name}.a)
        if(NOT ${prefix}_${name}_ARCHIVE)
            set(${prefix}_ARCHIVES "" PARENT_SCOPE)
            return()
        endif()
        list(APPEND archives ${${prefix}_${name}_ARCHIVE})
    endforeach()
    set(${prefix}_ARCHIVES ${archives} PARENT_SCOPE)
endfunction()
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
target_link_libraries(tumbo_options INTERFACE fmt::fmt Threads::Threads)

pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET freetype2 bullet yaml-0.1)
# The log is compiled into the one file that writes it: the shared library's own references were
# about a seventh of what the dynamic linker resolved at every start.
find_package(spdlog REQUIRED)
# Opened on their first call instead of at start-up (engine/core/shared_library.h), so only their
# headers are used here: linking them would map about a hundred libraries into every start.
pkg_check_modules(ENGINE_ON_DEMAND REQUIRED sdl2 SDL2_image openal glesv2)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
# The dynamic linker looks each symbol up in the libraries in the order that the program names
# them, and most of what it resolves before main are the references of the C++ library and of
# Bullet to their own symbols: naming those first spares each such lookup the others' tables (a
# rig match's start 6.35 -> 5.70 million instructions).
find_library(BULLET_COLLISION_LIBRARY BulletCollision REQUIRED)
find_library(LINEAR_MATH_LIBRARY LinearMath REQUIRED)
target_link_options(tumbo_options INTERFACE "LINKER:--push-state,--no-as-needed" -lstdc++
    ${BULLET_COLLISION_LIBRARY} ${LINEAR_MATH_LIBRARY} "LINKER:--pop-state")
add_library(tumbo_engine_libraries INTERFACE)
target_include_directories(tumbo_engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_include_directories(tumbo_engine_libraries SYSTEM INTERFACE
    ${ENGINE_ON_DEMAND_INCLUDE_DIRS})
target_compile_options(tumbo_engine_libraries INTERFACE ${ENGINE_ON_DEMAND_CFLAGS_OTHER})
target_link_libraries(tumbo_engine_libraries INTERFACE
    PkgConfig::ENGINE spdlog::spdlog_header_only ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

pkg_check_modules(SERVICES REQUIRED IMPORTED_TARGET sqlite3 libsodium)
pkg_check_modules(SERVICES_ON_DEMAND REQUIRED libsecret-1 libcurl sdl2)
add_library(tumbo_services_libraries INTERFACE)
target_include_directories(tumbo_services_libraries SYSTEM INTERFACE
    ${SERVICES_ON_DEMAND_INCLUDE_DIRS})
target_compile_options(tumbo_services_libraries INTERFACE ${SERVICES_ON_DEMAND_CFLAGS_OTHER})
# The store and the sealing library are linked into the programs from their archives, which
# their development packages install beside the shared ones: shared, their own references were
# about a fifth of what the dynamic linker resolved at every start.
tumbo_archives_of(SERVICES sqlite3 sodium)
if(SERVICES_ARCHIVES)
    target_include_directories(tumbo_services_libraries SYSTEM INTERFACE ${SERVICES_INCLUDE_DIRS})
    target_compile_options(tumbo_services_libraries INTERFACE ${SERVICES_CFLAGS_OTHER})
    target_link_libraries(tumbo_services_libraries INTERFACE ${SERVICES_ARCHIVES} m z
        Threads::Threads)
else()
    target_link_libraries(tumbo_services_libraries INTERFACE PkgConfig::SERVICES)
endif()
