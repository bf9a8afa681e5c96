include(GNUInstallDirs)

# The program looks for its resources in ../share/kelvora, seen from its own folder.
install(TARGETS kelvora RUNTIME DESTINATION bin)
install(DIRECTORY resources/Reports resources/Misc DESTINATION share/kelvora)
install(FILES resources/kelvora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/icons/kelvora.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES docs/user-guide.md docs/templates.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kelvora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvora)
set(CPACK_PACKAGE_CONTACT "The Kel-Vora maintainers")
set(CPACK_PACKAGE_DESCRIPTION "Firms and employees, the monthly wages register, advances, bonus, commissions,\nand the PF, ESI and tax returns.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, mdbtools, xdg-utils, fonts-dejavu-core, fonts-noto-core")
include(CPack)
