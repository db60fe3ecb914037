# Installation into a freedesktop.org tree, and the Debian package built from it.
include(GNUInstallDirs)

install(TARGETS tablewick tablewick-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tablewick-print LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tablewick)
install(FILES data/org.tablewick.Tablewick.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/org.tablewick.Tablewick.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/tablewick.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES data/icons/tablewick.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS TABLEWICK_ICON_SIZES)
  install(FILES data/icons/tablewick-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME tablewick.png)
endforeach()

# Man pages, compressed as Debian keeps them.
set(TABLEWICK_MAN_PAGES)
foreach(page tablewick.1 tablewick-cli.1)
  set(out ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND sh -c "gzip -9nc '${CMAKE_SOURCE_DIR}/man/${page}' > '${out}'"
    DEPENDS ${CMAKE_SOURCE_DIR}/man/${page} VERBATIM)
  list(APPEND TABLEWICK_MAN_PAGES ${out})
endforeach()
add_custom_target(manpages ALL DEPENDS ${TABLEWICK_MAN_PAGES})
install(FILES ${TABLEWICK_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME tablewick)
set(CPACK_PACKAGE_VENDOR "Tablewick")
set(CPACK_PACKAGE_CONTACT "Tablewick maintainers <maintainers@tablewick.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keep the tables of football league divisions")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tablewick.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the display plugins, GLPK (loaded on
# the first decided-places question), Qt's own texts in the program's languages (its standard
# buttons and dialogs) and the fonts the windows are laid out with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libglpk40, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-dejavu-core")
set(CPACK_PACKAGE_DESCRIPTION
  "Tablewick keeps the tables of football league divisions through a season: fixtures \
generated at once, results entered by date, the league table in the order of your own sort \
rules with promotion, play-off and relegation places, predictions, statistics, graphs, \
printouts and export. The command-line companion tablewick-cli prints and exports tables \
for scripts.")
include(CPack)
