# The packaged libraries, grouped by the layer that may use them. packages.txt lists the packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
target_link_libraries(tumbo_options INTERFACE fmt::fmt Threads::Threads)

pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET glesv2 freetype2 bullet spdlog yaml-0.1)
# Opened on their first call instead of at start-up (engine/core/shared_library.h), so only their
# headers are used here: linking them would map about a hundred libraries into every start.
pkg_check_modules(ENGINE_ON_DEMAND REQUIRED sdl2 SDL2_image openal)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(tumbo_engine_libraries INTERFACE)
target_include_directories(tumbo_engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_include_directories(tumbo_engine_libraries SYSTEM INTERFACE
    ${ENGINE_ON_DEMAND_INCLUDE_DIRS})
target_compile_options(tumbo_engine_libraries INTERFACE ${ENGINE_ON_DEMAND_CFLAGS_OTHER})
target_link_libraries(tumbo_engine_libraries INTERFACE
    PkgConfig::ENGINE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

pkg_check_modules(SERVICES REQUIRED IMPORTED_TARGET sqlite3 libsodium)
pkg_check_modules(SERVICES_ON_DEMAND REQUIRED libsecret-1 libcurl sdl2)
add_library(tumbo_services_libraries INTERFACE)
target_include_directories(tumbo_services_libraries SYSTEM INTERFACE
    ${SERVICES_ON_DEMAND_INCLUDE_DIRS})
target_compile_options(tumbo_services_libraries INTERFACE ${SERVICES_ON_DEMAND_CFLAGS_OTHER})
target_link_libraries(tumbo_services_libraries INTERFACE PkgConfig::SERVICES)
