# The Debian package (`make package`): what `cmake --install` puts under /usr, with the library
# dependencies worked out by dpkg-shlibdeps rather than listed by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvora)
set(CPACK_PACKAGE_VENDOR Brannok)
set(CPACK_PACKAGE_CONTACT "Brannok")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-view fishing and boating game")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Steer a small boat along a 2 km coast seen in cross-section, cast a rod and fight fish against line "
    "strength and drag, trawl with a net boat, sell the catch at the harbour fish hall, buy better gear, "
    "walk ashore, and sail through a rock arch into a polar second world.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
include(CPack)
