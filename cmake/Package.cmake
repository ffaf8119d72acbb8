# The Debian package (scripts/package): cpack -G DEB on a Release build installs into /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rq7200s)
set(CPACK_PACKAGE_VENDOR "RQ")
set(CPACK_PACKAGE_CONTACT "RQ-7200S maintainers <rq7200s@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Programming software for the RQ-7200S hand-held radio")
set(CPACK_PACKAGE_DESCRIPTION
    "Reads the memory of an RQ-7200S hand-held FM radio over a serial programming cable, \
edits its channels and options, writes them back and keeps them as .q42 files. \
Includes rq7200s-cli for scripting and backups.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
# Named, not guessed: scripts/package --check compares them with what the programs link.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), \
libqt6widgets6 (>= 6.4), libqt6serialport6 (>= 6.4)")
# Qt's own dialogs in Chinese, and a native Wayland session.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
include(CPack)
