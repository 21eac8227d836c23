# The Debian package (make deb): the program's own files read-only in /usr/lib/piano, laid out as in a
# per-user installation directory, and the command, desktop entry, metainfo, icons and manual page
# under /usr (app/share/desktop.cmake). The dependencies are those dpkg-shlibdeps finds in the program
# and the engine plus what they use at run time without linking it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME piano)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR Brenvik)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "virtual electronic keyboard")
set(CPACK_PACKAGE_DESCRIPTION
    "Piano turns the computer keyboard into a five-octave electronic keyboard: General MIDI voices, "
    "harmony effects, accompaniment patterns, MIDI file playback and recording, and play from a MIDI "
    "keyboard. The interface is in Chinese, or in English.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Brenvik <piano@brenvik.example>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PIANO_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The engine is loaded by path, the SoundFont, the CJK font, Qt's window system plug-ins and its
# Chinese texts are read at run time, and the help page opens in the desktop's browser.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fluid-soundfont-gm, fonts-wqy-microhei | fonts-noto-cjk, qt6-qpa-plugins, qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pavucontrol")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "${PIANO_PACKAGE_PROGRAM_DIR}")
# The installation directory's files (the unnamed component) under that prefix, the system-wide ones
# at their own absolute places; the per-user desktop copies (component "desktop") stay out.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Piano;Unspecified;/" "${CMAKE_BINARY_DIR};Piano;package;/")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}")
include(CPack)
