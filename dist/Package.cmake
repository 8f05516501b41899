# The Debian package: frostmoot06_<version>_<arch>.deb, installing under /usr.
# Its dependencies are computed from the programs by dpkg-shlibdeps; the
# launcher needs only the shell and coreutils (always present), and the sound
# patch set is packed into the game's data at build time, played through the
# ALSA driver that the Allegro library package carries.
find_program(FM_DPKG dpkg)
if(FM_DPKG)
  execute_process(COMMAND ${FM_DPKG} --print-architecture
                  OUTPUT_VARIABLE FM_DEB_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE)
else()
  set(FM_DEB_ARCH amd64)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME frostmoot06)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Frostmoot team")
set(CPACK_PACKAGE_CONTACT "The Frostmoot team <team@frostmoot.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small role-playing game: three star-readers follow a new star")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Caspar, Melchior and Balthasar see a new star in the winter sky and follow it
across four areas. Walk the party over tile maps, talk to people, open chests,
shop, rest and save, and fight time-bar battles in which anger can turn a
fighter Weak or into a Rush.
.
The package also holds Tallyforge, the tool that turns comma-separated text
tables into the game's record files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${FM_DEB_ARCH})
set(CPACK_DEBIAN_FILE_NAME "frostmoot06_${PROJECT_VERSION}_${FM_DEB_ARCH}.deb")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${FM_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without xmessage the game's error messages go to a terminal nobody sees.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS x11-utils)
include(CPack)
