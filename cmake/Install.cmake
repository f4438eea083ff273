# Installing the game the way Linux games are: the game and its two tools in bin/, the content
# root in share/singback/, a desktop entry, the icon in the hicolor theme and an AppStream
# record; and CPack's .deb of the same tree, its dependencies found from the linked libraries.
include(GNUInstallDirs)

set(SINGBACK_APP_ID org.singback.Singback)

install(TARGETS singback singback-chart singback-prefs RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The generated content root as the build assembled it; the desktop icons go to the theme.
install(DIRECTORY ${SINGBACK_CONTENT_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/singback
        PATTERN desktop_icons EXCLUDE)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/${SINGBACK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${SINGBACK_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/${SINGBACK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${SINGBACK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 32 48 64 128 256 512)
  install(FILES ${SINGBACK_CONTENT_DIR}/desktop_icons/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${SINGBACK_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME singback)
set(CPACK_PACKAGE_VENDOR "The Singback developers")
set(CPACK_PACKAGE_CONTACT "The Singback developers <singback@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Rhythm battle game of falling arrows and sung duels")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The fonts travel inside the content root, so the linked libraries are every dependency but
# SDL2, SDL2_ttf and libsndfile, which the game opens at run time (engine/libraries) where
# shlibdeps can't see them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-2.0-0 (>= 2.0.18), libsdl2-ttf-2.0-0 (>= 2.20.0), libsndfile1 (>= 1.0.31)")
include(CPack)
