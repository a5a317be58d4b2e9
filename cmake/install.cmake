# The install layout of a Debian game: the binary in games/, its images under
# share/games/times-tables/, menu entry, AppStream data, icons and man page in
# their shared folders. Fonts are not installed: Debian's font packages own them.
include(GNUInstallDirs)

set(TT_APP_ID org.timestables.TimesTables)
set(TT_RELEASE_DATE 2026-12-24 CACHE STRING "Release date of this version (AppStream, man page)")
set(TT_INSTALL_GAMESDIR games CACHE STRING "Folder of the binary, below the prefix")
set(TT_INSTALL_GAMEDATADIR ${CMAKE_INSTALL_DATADIR}/games/times-tables
    CACHE STRING "Folder of the game's images, below the prefix")
set(TT_FONT_DIRS "/usr/share/fonts/truetype/andika/:/usr/share/fonts/truetype/dejavu/"
    CACHE STRING "Folders searched for the font files, separated by colons")

# The binary looks for its data relative to itself, then at the configured prefix.
file(RELATIVE_PATH TT_DATA_DIR_FROM_BIN
     ${CMAKE_INSTALL_PREFIX}/${TT_INSTALL_GAMESDIR} ${CMAKE_INSTALL_PREFIX}/${TT_INSTALL_GAMEDATADIR})
set_property(SOURCE src/platform/sdl/asset_dir.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  TT_DATA_DIR_FROM_BIN="${TT_DATA_DIR_FROM_BIN}/"
  TT_DATA_DIR="${CMAKE_INSTALL_PREFIX}/${TT_INSTALL_GAMEDATADIR}/"
  TT_FONT_DIRS="${TT_FONT_DIRS}")

# The AppStream screenshot is data/screenshots/main-menu.png (made with make shots).
# Software centres fetch it by address: a published build sets where it is served;
# by default it is the copy that make serve puts up on this machine.
set(TT_SCREENSHOT_URL "http://127.0.0.1:8080/screenshots/main-menu.png"
    CACHE STRING "Address of data/screenshots/main-menu.png for AppStream")
set(TT_SCREENSHOT_WIDTH 1080)
set(TT_SCREENSHOT_HEIGHT 1920)

# Files that carry the version and date.
configure_file(data/${TT_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/data/template/${TT_APP_ID}.metainfo.xml @ONLY)
configure_file(data/times-tables.6.in ${CMAKE_BINARY_DIR}/data/times-tables.6 @ONLY)

# The menu entry and the AppStream data in every language of po/LINGUAS: their
# templates in data/ merged with po/data/*.po by msgfmt. msgfmt picks the
# AppStream ITS rules by the file name (*.metainfo.xml): those of the appstream
# package where it is installed, else gettext's own.
set(TT_DESKTOP_FILE ${CMAKE_BINARY_DIR}/data/${TT_APP_ID}.desktop)
set(TT_METAINFO_FILE ${CMAKE_BINARY_DIR}/data/${TT_APP_ID}.metainfo.xml)
file(GLOB TT_DATA_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/data/*.po)
set(TT_DATA_PO_DEPENDS ${TT_DATA_PO_FILES} ${CMAKE_SOURCE_DIR}/po/LINGUAS)
add_custom_command(OUTPUT ${TT_DESKTOP_FILE}
  COMMAND ${TT_MSGFMT} --check --desktop --template=${CMAKE_SOURCE_DIR}/data/${TT_APP_ID}.desktop.in
          -d ${CMAKE_SOURCE_DIR}/po/data -o ${TT_DESKTOP_FILE}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/${TT_APP_ID}.desktop.in ${TT_DATA_PO_DEPENDS}
  COMMENT "Translating the menu entry"
  VERBATIM)
add_custom_command(OUTPUT ${TT_METAINFO_FILE}
  COMMAND ${TT_MSGFMT} --check --xml --template=${CMAKE_BINARY_DIR}/data/template/${TT_APP_ID}.metainfo.xml
          -d ${CMAKE_SOURCE_DIR}/po/data -o ${TT_METAINFO_FILE}
  DEPENDS ${CMAKE_BINARY_DIR}/data/template/${TT_APP_ID}.metainfo.xml ${TT_DATA_PO_DEPENDS}
  COMMENT "Translating the AppStream data"
  VERBATIM)
add_custom_target(tt_desktop_files ALL DEPENDS ${TT_DESKTOP_FILE} ${TT_METAINFO_FILE})

# PNG icons drawn from the scalable one.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(TT_ICON_SVG ${CMAKE_SOURCE_DIR}/data/${TT_APP_ID}.svg)
set(TT_ICON_SIZES 48 64 128 256)
set(TT_ICON_PNGS)
foreach(size IN LISTS TT_ICON_SIZES)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${TT_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${TT_ICON_SVG} -o ${png}
    DEPENDS ${TT_ICON_SVG}
    COMMENT "Drawing the ${size}x${size} icon")
  list(APPEND TT_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(tt_icons ALL DEPENDS ${TT_ICON_PNGS})

install(TARGETS times-tables RUNTIME DESTINATION ${TT_INSTALL_GAMESDIR})
install(FILES ${TT_IMAGE_FILES} DESTINATION ${TT_INSTALL_GAMEDATADIR}/images)
install(FILES ${TT_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TT_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TT_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_BINARY_DIR}/data/times-tables.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
