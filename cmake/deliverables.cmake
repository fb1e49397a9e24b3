# The deliverables, read from the one list of them, variants/deliverables.tsv.
# Sets DELIVERABLES (their names, in the list's order) and VARIANT_PIECES
# (every piece any profile uses), and for each deliverable D:
#   VARIANT_D                the variant: its release folder, variants/<variant>.cpp
#   PIECES_D                 the pieces of its profile
#   VARIANT_SOURCES_D        its profile's sources
#   DESCRIPTION_D            the description of its version resource
#   INSTALLER_NAME_D, INSTALLER_TYPE_D, INSTALLER_DESCRIPTION_D
#                            its option in the release's installer
set(DELIVERABLES_LIST ${PROJECT_SOURCE_DIR}/variants/deliverables.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DELIVERABLES_LIST})
file(STRINGS ${DELIVERABLES_LIST} rows REGEX "^[^#]")
set(DELIVERABLES "")
set(VARIANT_PIECES "")
foreach(row IN LISTS rows)
  string(REPLACE "\t" ";" fields "${row}")
  list(LENGTH fields count)
  if(NOT count EQUAL 7)
    message(FATAL_ERROR "${DELIVERABLES_LIST}: a row needs 7 fields, not ${count}: ${row}")
  endif()
  list(GET fields 0 name)
  list(APPEND DELIVERABLES ${name})
  list(GET fields 1 VARIANT_${name})
  list(GET fields 2 pieces)
  string(REPLACE " " ";" PIECES_${name} "${pieces}")
  list(APPEND VARIANT_PIECES ${PIECES_${name}})
  list(GET fields 3 DESCRIPTION_${name})
  list(GET fields 4 INSTALLER_NAME_${name})
  list(GET fields 5 INSTALLER_TYPE_${name})
  list(GET fields 6 INSTALLER_DESCRIPTION_${name})
  list(TRANSFORM PIECES_${name} PREPEND ${PROJECT_SOURCE_DIR}/variants/ OUTPUT_VARIABLE sources)
  list(TRANSFORM sources APPEND .cpp)
  set(VARIANT_SOURCES_${name} variants/${VARIANT_${name}}.cpp ${sources})
endforeach()
if(NOT DELIVERABLES)
  message(FATAL_ERROR "${DELIVERABLES_LIST} lists no deliverable")
endif()
list(REMOVE_DUPLICATES VARIANT_PIECES)
list(SORT VARIANT_PIECES)
