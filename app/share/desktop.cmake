# Desktop integration: the desktop entry, the AppStream metainfo, the icon in the usual hicolor sizes
# and the manual page. Two installations use them:
#   - make install: under D/share/ (component "desktop"), from where scripts/register-install puts them
#     into the user's ~/.local/share;
#   - the package: under /usr (component "package", which make install never installs), with the
#     command /usr/bin/piano and the marker that makes the program keep each user's files in the user's
#     own data folder (see app/platform/install_location.h).
set(PIANO_HOMEPAGE "https://piano.brenvik.example" CACHE STRING
    "The program's home page; the metainfo's screenshots are the pictures under <home page>/docs/")
set(PIANO_APP_ID "com.brenvik.piano")
set(PIANO_PACKAGE_PROGRAM_DIR "/usr/lib/piano" CACHE INTERNAL "Where the package puts the program's own files")

set(share_src "${CMAKE_CURRENT_LIST_DIR}")
set(desktop_out "${CMAKE_BINARY_DIR}/desktop")
set(PIANO_METAINFO "${desktop_out}/${PIANO_APP_ID}.metainfo.xml" CACHE INTERNAL "The AppStream metainfo file")
set(PIANO_DESKTOP_ENTRY "${share_src}/piano.desktop" CACHE INTERNAL "The desktop entry")
configure_file("${share_src}/piano.metainfo.xml.in" "${PIANO_METAINFO}" @ONLY)

find_program(PIANO_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(PIANO_GZIP gzip REQUIRED)

set(PIANO_ICON_SIZES 16 22 24 32 48 64 128 256)
set(desktop_files "")
foreach(size IN LISTS PIANO_ICON_SIZES)
  set(icon "${desktop_out}/icons/hicolor/${size}x${size}/apps/piano.png")
  add_custom_command(
    OUTPUT "${icon}"
    COMMAND "${PIANO_RSVG_CONVERT}" -w ${size} -h ${size} -o "${icon}" "${share_src}/piano.svg"
    DEPENDS "${share_src}/piano.svg"
    COMMENT "Drawing the ${size}x${size} icon"
    VERBATIM)
  list(APPEND desktop_files "${icon}")
endforeach()
# The package's manual page is compressed, as Debian keeps them.
add_custom_command(
  OUTPUT "${desktop_out}/piano.1.gz"
  COMMAND sh -c "\"${PIANO_GZIP}\" -9nc \"${share_src}/piano.1\" > \"${desktop_out}/piano.1.gz\""
  DEPENDS "${share_src}/piano.1"
  VERBATIM)
list(APPEND desktop_files "${desktop_out}/piano.1.gz")
add_custom_target(piano_desktop_files ALL DEPENDS ${desktop_files})

# The package's command and marker.
file(MAKE_DIRECTORY "${desktop_out}/bin")
file(CREATE_LINK "../lib/piano/piano" "${desktop_out}/bin/piano" SYMBOLIC)
file(WRITE "${desktop_out}/packaged"
     "This program was installed from a package: each user's files are kept in $XDG_DATA_HOME/piano.\n")

foreach(layout IN ITEMS desktop package)
  if(layout STREQUAL "desktop")
    set(share "share")
    set(only "")
  else()
    set(share "/usr/share")
    set(only EXCLUDE_FROM_ALL)
  endif()
  install(FILES "${PIANO_DESKTOP_ENTRY}" DESTINATION "${share}/applications" COMPONENT ${layout} ${only})
  install(FILES "${PIANO_METAINFO}" DESTINATION "${share}/metainfo" COMPONENT ${layout} ${only})
  install(FILES "${share_src}/piano.svg" DESTINATION "${share}/icons/hicolor/scalable/apps"
          COMPONENT ${layout} ${only})
  install(DIRECTORY "${desktop_out}/icons/hicolor/" DESTINATION "${share}/icons/hicolor"
          COMPONENT ${layout} ${only})
endforeach()
install(FILES "${share_src}/piano.1" DESTINATION share/man/man1 COMPONENT desktop)
install(FILES "${desktop_out}/piano.1.gz" DESTINATION /usr/share/man/man1 COMPONENT package EXCLUDE_FROM_ALL)
install(FILES "${desktop_out}/bin/piano" DESTINATION /usr/bin COMPONENT package EXCLUDE_FROM_ALL)
install(FILES "${desktop_out}/packaged" DESTINATION "${PIANO_PACKAGE_PROGRAM_DIR}" COMPONENT package
        EXCLUDE_FROM_ALL)
