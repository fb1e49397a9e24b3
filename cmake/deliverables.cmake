# The deliverables, read from the one list of them, variants/deliverables.tsv.
# Sets DELIVERABLES (their names, in the list's order) and VARIANT_PIECES
# (every piece any profile uses, variants/<piece>.cpp), and for each
# deliverable D:
#   VARIANT_D                the variant: its release folder, variants/<variant>.cpp
#   VARIANT_PIECES_D         its profile's pieces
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
  string(REPLACE " " ";" VARIANT_PIECES_${name} "${pieces}")
  list(APPEND VARIANT_PIECES ${VARIANT_PIECES_${name}})
  list(GET fields 3 DESCRIPTION_${name})
  list(GET fields 4 INSTALLER_NAME_${name})
  list(GET fields 5 INSTALLER_TYPE_${name})
  list(GET fields 6 INSTALLER_DESCRIPTION_${name})
endforeach()
if(NOT DELIVERABLES)
  message(FATAL_ERROR "${DELIVERABLES_LIST} lists no deliverable")
endif()
list(REMOVE_DUPLICATES VARIANT_PIECES)
list(SORT VARIANT_PIECES)
