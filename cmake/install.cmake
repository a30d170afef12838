# What `cmake --install` puts where, and the Debian package CPack makes of it (`make
# package`): both programs, the menu entry that starts zorvan-desktop, the icon at the
# usual hicolor sizes and the AppStream metainfo.
include(GNUInstallDirs)

set(ZORVAN_APP_ID org.zorvan.Zorvan)
set(ZORVAN_PACKAGE_FILES ${CMAKE_SOURCE_DIR}/platform/desktop/package)

install(TARGETS zorvan zorvan-desktop RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ZORVAN_PACKAGE_FILES}/${ZORVAN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZORVAN_PACKAGE_FILES}/${ZORVAN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The 16×16 menu icon is the window icon itself; the larger ones are drawn for their size.
install(FILES ${CMAKE_SOURCE_DIR}/content/icon/window_icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/16x16/apps RENAME ${ZORVAN_APP_ID}.png)
foreach(size 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/content/icon/hicolor/${size}x${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${ZORVAN_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-scrolling platform game")
set(CPACK_PACKAGE_DESCRIPTION "ZORVAN, a side-scrolling platform game: zorvan-desktop in a\nresizable window with gamepad support and settings, and zorvan in its fixed window.")
set(CPACK_PACKAGE_CONTACT "The ZORVAN developers <zorvan@localhost>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The dependencies are what the programs link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
