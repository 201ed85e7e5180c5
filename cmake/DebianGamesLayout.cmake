# Run by CPack after it has installed the files into its staging folder and before it
# builds the .deb: Debian keeps the programs of the games section in /usr/games, so the
# program moves there from the install's bin folder. It finds its data through
# ../share/vorezore from either.
set(staged_prefix "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${staged_prefix}/games")
file(RENAME "${staged_prefix}/${CPACK_VOREZORE_BINDIR}/vorezore" "${staged_prefix}/games/vorezore")
file(REMOVE_RECURSE "${staged_prefix}/${CPACK_VOREZORE_BINDIR}")
