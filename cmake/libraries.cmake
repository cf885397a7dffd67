# The packaged libraries, grouped by the layer that may use them. packages.txt lists the packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
target_link_libraries(tumbo_options INTERFACE fmt::fmt Threads::Threads)

pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 freetype2 bullet openal spdlog yaml-0.1)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(tumbo_engine_libraries INTERFACE)
target_include_directories(tumbo_engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(tumbo_engine_libraries INTERFACE
    PkgConfig::ENGINE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

pkg_check_modules(SERVICES REQUIRED IMPORTED_TARGET
    sqlite3 libsecret-1 libsodium libcurl sdl2)
add_library(tumbo_services_libraries INTERFACE)
target_link_libraries(tumbo_services_libraries INTERFACE PkgConfig::SERVICES)
