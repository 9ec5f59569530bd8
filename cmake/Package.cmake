# The Debian package: the program folder under /opt/zemra, a launcher on the
# PATH, a desktop entry and the icon drawn by the art generator.
#   cmake --build build --target program_folder && (cd build && cpack -G DEB)
# What the program writes at run time (set.txt, alarm pictures, the demo's
# stand-in storage card) stays out of the package.
install(DIRECTORY ${HOME_PROGRAM_DIR}/
  DESTINATION opt/zemra
  USE_SOURCE_PERMISSIONS
  PATTERN "set.txt" EXCLUDE
  PATTERN "alarm" EXCLUDE
  PATTERN "clientalarm" EXCLUDE
  PATTERN "card" EXCLUDE)
install(PROGRAMS ${CMAKE_SOURCE_DIR}/packaging/zemra DESTINATION usr/bin)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zemra.desktop DESTINATION usr/share/applications)
install(FILES ${HOME_PROGRAM_DIR}/image/appicon.png
  DESTINATION usr/share/icons/hicolor/256x256/apps RENAME zemra.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zemra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zemra")
set(CPACK_PACKAGE_CONTACT "Zemra developers <zemra@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Home-control client for a home-automation server")
set(CPACK_PACKAGE_DESCRIPTION
  "Signs in to the home server over one TCP link and gives touch-friendly windows for lights, curtains, infrared remotes, scenes, timers, security zones and alarms, IP cameras and music.")
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The Qt and other libraries the binary links are found by dpkg-shlibdeps;
# the platform plugin, the sound back end and the fonts are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# FFmpeg's libraries are loaded when a camera is first watched or a clip
# first recorded, so
# dpkg-shlibdeps cannot see them: they are named with the major versions
# built against.
string(REGEX MATCH "^[0-9]+" home_avcodec_major "${FFMPEG_libavcodec_VERSION}")
string(REGEX MATCH "^[0-9]+" home_avutil_major "${FFMPEG_libavutil_VERSION}")
string(REGEX MATCH "^[0-9]+" home_avformat_major "${FFMPEG_libavformat_VERSION}")
# libcrypto, for the remembered passwords, is likewise loaded at first use.
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
string(REGEX MATCH "^[0-9]+" home_openssl_major "${OPENSSL_VERSION}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libavcodec${home_avcodec_major}, libavformat${home_avformat_major}, libavutil${home_avutil_major}, libssl${home_openssl_major}, qt6-qpa-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-dejavu-core, fonts-wqy-microhei")
include(CPack)
