# The Windows program, cross-built with cmake/mingw-w64-x86_64.cmake against the libraries
# scripts/windows builds (CMAKE_PREFIX_PATH), and its tests run under Wine.

# Linked static, SDL2_ttf comes as its -static target (SDL2's package names its own
# SDL2::SDL2): under the name the game's targets use. SDL2_ttf's static package does not
# link SDL2 itself.
add_library(SDL2_ttf::SDL2_ttf ALIAS SDL2_ttf::SDL2_ttf-static)
set_property(TARGET SDL2_ttf::SDL2_ttf-static APPEND PROPERTY INTERFACE_LINK_LIBRARIES
                                                              SDL2::SDL2-static)

# The tests run under Wine, in a prefix of this build's own, quiet. scripts/windows keeps
# the Wine server up for the run.
set(VOREZORE_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine CACHE PATH "The Wine prefix the tests run in")
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEDEBUG=-all WINEPREFIX=${VOREZORE_WINE_PREFIX}
                                  /usr/bin/wine)

# The pictures are painted on the host, by a picture_maker built for it.
set(VOREZORE_HOST_PICTURE_MAKER "" CACHE FILEPATH "picture_maker built for the host")
if(NOT EXISTS "${VOREZORE_HOST_PICTURE_MAKER}")
  message(FATAL_ERROR "Set VOREZORE_HOST_PICTURE_MAKER to a picture_maker built for the host")
endif()

# The fonts the game falls back on where Windows lacks its own, found in a Fonts folder
# beside the program: the downloads ship them, and each test program gets them too.
set(VOREZORE_WINDOWS_FONTS
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
    /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf
    /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
    /usr/share/fonts/opentype/urw-base35/URWBookman-Light.otf
    /usr/share/fonts/opentype/urw-base35/URWBookman-Demi.otf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
