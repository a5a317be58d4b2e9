# The two links out of the game, given when it is built; a build without one
# leaves its button out. Included by the desktop and the browser build with
# TT_LINKS_SOURCE naming src/menus/links.cpp.
set(TT_RATE_URL "" CACHE STRING "Address of the game's page in an app store (\"Rate this app\"); empty: no button")
set(TT_TRANSLATE_URL "" CACHE STRING "Address where translations are gathered (\"Help with translation\"); empty: no button")
foreach(url_var TT_RATE_URL TT_TRANSLATE_URL)
  set(url "${${url_var}}")
  if(NOT url STREQUAL "" AND NOT url MATCHES "^https?://[^\"\\\\ \t\r\n]+$")
    message(FATAL_ERROR "${url_var} must be an http(s) address without quotes, backslashes or spaces: '${url}'")
  endif()
endforeach()
set_source_files_properties(${TT_LINKS_SOURCE} PROPERTIES
  COMPILE_DEFINITIONS "TT_RATE_URL=\"${TT_RATE_URL}\";TT_TRANSLATE_URL=\"${TT_TRANSLATE_URL}\"")
