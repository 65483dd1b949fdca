# One short-named interface target for each third-party library.
find_package(PkgConfig REQUIRED)

function(velk_package name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(${name} ALIAS PkgConfig::${name})
endfunction()

velk_package(bullet bullet)
velk_package(curl libcurl)
velk_package(enet libenet)
velk_package(fmt fmt)
velk_package(freetype freetype2)
velk_package(gles glesv2)
velk_package(gnutls gnutls)
velk_package(gtest gmock)
velk_package(libav libavformat libavcodec libavutil libswscale)
velk_package(microhttpd libmicrohttpd)
velk_package(openal openal)
velk_package(pugixml pugixml)
velk_package(sdl sdl2 SDL2_image SDL2_ttf)
velk_package(sndfile sndfile)
velk_package(sodium libsodium)
velk_package(spdlog spdlog)
velk_package(sqlite sqlite3)

# These two come without a pkg-config file.
add_library(tinygltf INTERFACE)
target_link_libraries(tinygltf INTERFACE -ltinygltf)

add_library(recast INTERFACE)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation recast REQUIRED)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast INTERFACE Recast Detour DetourCrowd)
