# Installs the game where Debian puts a game, and makes a Debian package of
# it with `cpack -G DEB` in the build folder.
include(GNUInstallDirs)

# Folders as Debian wants them whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(desktop ${PROJECT_SOURCE_DIR}/assets/desktop)
set(docs ${PROJECT_SOURCE_DIR}/docs)

install(TARGETS quorvil RUNTIME DESTINATION games)
install(FILES ${desktop}/quorvil.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop}/org.quorvil.quorvil.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${desktop}/icons/${size}x${size}/quorvil.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual pages (English, and German like the game) and the changelog go
# compressed, without a time stamp in the gzip header, so the package is the
# same whenever it is made. They are compressed when the build is
# configured, so installing needs nothing built but the game.
function(quorvil_gzip source target)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  execute_process(COMMAND gzip -9 -n -c ${source} OUTPUT_FILE ${target} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
set(packed ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packed}/de)
quorvil_gzip(${desktop}/quorvil.6 ${packed}/quorvil.6.gz)
quorvil_gzip(${desktop}/quorvil.de.6 ${packed}/de/quorvil.6.gz)
quorvil_gzip(${docs}/changelog ${packed}/changelog.gz)
install(FILES ${packed}/quorvil.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packed}/de/quorvil.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man6)
install(FILES ${docs}/copyright ${packed}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvil)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvil)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D eight-ball pool for two players at one keyboard")
set(CPACK_PACKAGE_DESCRIPTION [[Quorvil is an eight-ball pool table in 3D. Two players take turns at one
keyboard: the arrow keys turn the cue and set its strength, the space bar
shoots, and the mouse turns, zooms and pans the view.
The first object ball pocketed gives its group, solids or stripes, to the
player who pocketed it; a player keeps the table while he pockets only
balls of his group. Ball hits, cushions and pockets are heard.
All texts in the game are German.]])
set(CPACK_PACKAGE_CONTACT "Quorvil developers <team@quorvil.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quorvil.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from what the program links; the rest it needs at run
# time: the GL library SDL opens for the window, a software GL driver where
# there is no other, and the faces of the score line (Times New Roman) and
# the help panel (Arial), which Liberation Serif and Sans stand in for with
# the same metrics. On a Wayland desktop without server-side decorations
# SDL draws the window's frame through libdecor's plugin.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libgl1-mesa-dri, fonts-liberation2 | fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libdecor-0-plugin-1-cairo")
include(CPack)
