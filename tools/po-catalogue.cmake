# The interface texts: po/*.po checked with msgfmt, then turned into one C++
# source every host compiles in (tools/po-gen.py). Sets TT_CATALOGUE_SRC.
# A broken .po stops the build here, so no host can ship it.
get_filename_component(TT_PO_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
find_program(TT_MSGFMT msgfmt REQUIRED)
find_program(TT_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
file(GLOB TT_PO_FILES CONFIGURE_DEPENDS ${TT_PO_ROOT}/po/*.po)
set(TT_CATALOGUE_SRC ${CMAKE_BINARY_DIR}/generated/catalogue_data.cpp)
set(TT_PO_CHECKS)
foreach(po ${TT_PO_FILES})
  list(APPEND TT_PO_CHECKS COMMAND ${TT_MSGFMT} --check -o /dev/null ${po})
endforeach()
add_custom_command(
  OUTPUT ${TT_CATALOGUE_SRC}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  ${TT_PO_CHECKS}
  COMMAND ${TT_PYTHON3} ${TT_PO_ROOT}/tools/po-gen.py cpp ${TT_CATALOGUE_SRC} ${TT_PO_ROOT}/po/LINGUAS ${TT_PO_FILES}
  DEPENDS ${TT_PO_FILES} ${TT_PO_ROOT}/po/LINGUAS ${TT_PO_ROOT}/tools/po-gen.py
  COMMENT "Checking po/*.po and generating the text catalogue"
  VERBATIM)
