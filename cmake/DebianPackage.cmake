# The Debian package, built by CPack's DEB generator from the install rules:
#   cpack -G DEB --config <build>/CPackConfig.cmake      (scripts/package does it all)
# Its library dependencies are read from the program by dpkg-shlibdeps; the fonts it draws
# with are named here, since no library names them.
set(VOREZORE_MAINTAINER "Vorezore developers <maintainers@vorezore.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorezore)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VOREZORE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "arcade game: gather your ship's parts on an alien planet")
set(CPACK_PACKAGE_DESCRIPTION
    "An astronaut walks the surface of an alien planet, picking up the parts of
its broken ship while three creatures hunt it. A creature's touch does not
kill: it infects, and the energy bar drains until the astronaut fights the
infection off with the Space key.
.
Three difficulties, a time-stopper that freezes the creatures, and a top ten
kept in the player's own data folder.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation2, fonts-comic-neue, fonts-urw-base35, fonts-dejavu-core")
set(CPACK_VOREZORE_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianGamesLayout.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
