# `cpack -G DEB` in a build folder makes groundworks_<version>_<arch>.deb,
# installing under /usr. Its dependencies are read from the program's shared
# libraries (dpkg-shlibdeps, from dpkg-dev), so the package asks for the
# library packages of the distribution it was built on; the font goes inside.
set(CPACK_PACKAGE_NAME groundworks)
set(CPACK_PACKAGE_VENDOR "Groundworks")
set(CPACK_PACKAGE_CONTACT "Groundworks developers <groundworks@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D construction-machine mission game")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Drive and operate an excavator, a bulldozer, a wheel loader, cranes, fork machines, a concrete "
       "mixer and pump, and trucks, through three modes of ten short missions each. Without a display "
       "the game plays the road of one level by itself and prints what a player would see.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens libGL.so.1 at run time, so no linked library names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1")
# The window's OpenGL needs a driver; the headless demo does not.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
