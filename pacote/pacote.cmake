# The Debian package: `cpack -G DEB` in a Release build (scripts/pacote.sh does it all).

# Debian's documents: the licence in its machine-readable form and the release history.
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in pacote/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in pacote/changelog @ONLY)
add_custom_command(OUTPUT pacote/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E copy changelog changelog.tmp
    COMMAND ${MAVO_GZIP} -9nf changelog.tmp
    COMMAND ${CMAKE_COMMAND} -E rename changelog.tmp.gz changelog.gz
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/pacote
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/pacote/changelog VERBATIM)
add_custom_target(mavo_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/pacote/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/pacote/copyright
              ${CMAKE_CURRENT_BINARY_DIR}/pacote/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/mavo3d)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mavo3d)
set(CPACK_PACKAGE_VENDOR "The Mavo 3D developers")
set(CPACK_PACKAGE_CONTACT "${MAVO_MANTENEDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "3D viewing pipeline and Bézier surfaces, step by step")
# CPack installs with DESTDIR set, so the install rules leave the desktop's caches to
# dpkg's triggers.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MAVO_PAGINA}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts in Portuguese (file dialogs, buttons); the libraries come from dpkg-shlibdeps
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
# on a Wayland desktop Qt needs its Wayland plugin; without it the program runs through X11
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# CPack puts the summary above this as the description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Mavo 3D - Curvas Bézier places a camera with three track bars and shows
every vector and matrix of the viewing pipeline (n, v, u, T, R, R.T, P,
P.R.T) beside a view of the world axes, a floor frame and a bicubic Bézier
surface with its 16 control points. Pick a control point, type new
coordinates and watch the surface change.

Scenes are saved as .mavo3d files, and the picture can be exported as PNG or
SVG, from the command line too.")
include(CPack)
