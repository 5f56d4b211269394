find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

# What only the engine's own source files see.
add_library(platform INTERFACE)
target_link_libraries(platform INTERFACE Threads::Threads)

function(use_platform_library name)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${ARGN})
    target_link_libraries(platform INTERFACE PkgConfig::${name})
endfunction()

# Xlib only to keep a window destroyed from outside from ending the game at once.
use_platform_library(WINDOW sdl2 x11)

use_platform_library(DRAWING glesv2 egl stb tinyobjloader)

use_platform_library(SOUND sndfile vorbis ogg kissfft-float)

use_platform_library(TEXT freetype2 harfbuzz libutf8proc)

use_platform_library(XML pugixml)

# Without FFmpeg the game builds and runs, but plays no video.
pkg_check_modules(VIDEO IMPORTED_TARGET libavformat libavcodec libavutil>=57.24 libswresample libswscale)
if(VIDEO_FOUND)
    target_link_libraries(platform INTERFACE PkgConfig::VIDEO)
endif()

# Without libcurl the game makes no web requests; only the developers' log upload uses them.
pkg_check_modules(WEB IMPORTED_TARGET libcurl)
if(WEB_FOUND)
    target_link_libraries(platform INTERFACE PkgConfig::WEB)
endif()
