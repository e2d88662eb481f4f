# What `cmake --install` puts where, and the .deb `cpack` makes of it (scripts/package.sh builds both).
include(GNUInstallDirs)
install(TARGETS horserace horserace-headless RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/app/icon/horserace.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Drawn by the game's own renderer (horserace_icon; scripts/screenshots.sh keeps it up to date).
install(FILES ${CMAKE_SOURCE_DIR}/app/icon/horserace.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/CREDITS ${CMAKE_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME horserace)
set(CPACK_PACKAGE_VENDOR "The horserace developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A single-player 3D horse-racing game")
set(CPACK_PACKAGE_CONTACT "The horserace developers <horserace@localhost>")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The runtime libraries the game links, and what libepoxy opens by name at run time (EGL and GLES with
# Mesa's EGL driver), which no scan of the program would find; nothing of the build.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-2.0-0, libsdl2-ttf-2.0-0, libpng16-16, libepoxy0, libsqlite3-0, libfmt9, libstdc++6, libc6, \
libgcc-s1, fonts-dejavu-core, libegl1, libgles2, libegl-mesa0")
include(CPack)
