# What `cmake --install` puts where a Debian user expects it, and the .deb CPack builds of it
# (`make package`): the program in bin/, its content and licence in share/gizmodrome/, the
# desktop entry, the AppStream metainfo and the hicolor icons. The installed program finds its
# content beside itself (<prefix>/share/gizmodrome/content).
include(GNUInstallDirs)

install(TARGETS gizmodrome RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/gizmodrome/content
  PATTERN "README.md" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/gizmodrome)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/org.gizmodrome.Gizmodrome.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/org.gizmodrome.Gizmodrome.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/content/themes/Workshop/Icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME gizmodrome.svg)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gizmodrome)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Gizmodrome developers <games@gizmodrome.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "marble machine physics puzzle game")
set(CPACK_PACKAGE_DESCRIPTION
  "Complete marble machines with switches and redirectors: ninety puzzle levels, arcade\n minigames, daily board puzzles and themes that restyle every sprite and sound.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The libraries the program links, as Debian package dependencies, found by dpkg-shlibdeps;
# the fonts and sound fonts it reads at run time come from their own packages.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa | fonts-dejavu-core, fluid-soundfont-gm | timgm6mb-soundfont")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

include(CPack)
