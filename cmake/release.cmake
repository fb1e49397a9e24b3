# The release players download: a zip in which each variant's .asi sits in a
# folder of its own (nothing that loads at the root, so a plain extraction or
# a mod manager's plain deployment loads nothing twice), a FOMOD installer
# that asks for exactly one variant, the sample configuration, the readme,
# the changelog and the checksums of all of it. Byte for byte the same from
# every build of the same commit: no dates but the commit's, fixed order.

set(RELEASE_DIR ${CMAKE_BINARY_DIR}/release)
set(RELEASE_NAME weapon-randomizer-${PROJECT_VERSION}.zip)
set(RELEASE_ARCHIVE ${CMAKE_BINARY_DIR}/${RELEASE_NAME})
# The checksum of the zip itself, published beside it.
set(RELEASE_SUMS ${CMAKE_BINARY_DIR}/SHA256SUMS.txt)

# Texts for Notepad: Windows line ends.
set(release_texts README.txt CHANGELOG.txt Randomizer_Config.ini fomod/info.xml
                  fomod/ModuleConfig.xml)
configure_file(packaging/README.txt ${RELEASE_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(CHANGELOG.md ${RELEASE_DIR}/CHANGELOG.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(packaging/Randomizer_Config.ini ${RELEASE_DIR}/Randomizer_Config.ini
               @ONLY NEWLINE_STYLE CRLF)
configure_file(packaging/fomod/info.xml ${RELEASE_DIR}/fomod/info.xml @ONLY NEWLINE_STYLE CRLF)
# The installer's options, one a deliverable, from the list of them; with
# Windows line ends already, which configure_file leaves to the template's
# own lines.
set(INSTALLER_OPTIONS "")
foreach(deliverable ${DELIVERABLES})
  string(APPEND INSTALLER_OPTIONS
    "            <plugin name=\"${INSTALLER_NAME_${deliverable}}\">\r\n"
    "              <description>${INSTALLER_DESCRIPTION_${deliverable}}</description>\r\n"
    "              <files>\r\n"
    "                <file source=\"${VARIANT_${deliverable}}/${deliverable}.asi\" "
    "destination=\"${deliverable}.asi\"/>\r\n"
    "              </files>\r\n"
    "              <typeDescriptor>\r\n"
    "                <type name=\"${INSTALLER_TYPE_${deliverable}}\"/>\r\n"
    "              </typeDescriptor>\r\n"
    "            </plugin>\r\n")
endforeach()
configure_file(packaging/fomod/ModuleConfig.xml ${RELEASE_DIR}/fomod/ModuleConfig.xml
               @ONLY NEWLINE_STYLE CRLF)

list(TRANSFORM release_texts PREPEND ${RELEASE_DIR}/ OUTPUT_VARIABLE release_text_paths)

set(release_plugins "")
set(copy_plugins "")
foreach(deliverable ${DELIVERABLES})
  set(variant ${VARIANT_${deliverable}})
  list(APPEND release_plugins ${variant}/${deliverable}.asi)
  list(APPEND copy_plugins COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${deliverable}>
       ${RELEASE_DIR}/${variant}/${deliverable}.asi)
endforeach()
set(release_files ${release_texts} ${release_plugins})
# Every file of the zip, in the zip's order.
set(RELEASE_FILES ${release_files} SHA256SUMS.txt)

add_custom_command(
  OUTPUT ${RELEASE_ARCHIVE} ${RELEASE_SUMS}
  ${copy_plugins}
  COMMAND ${CMAKE_COMMAND} -DDIR=${RELEASE_DIR} -DOUTPUT=${RELEASE_DIR}/SHA256SUMS.txt
          "-DFILES=${release_files}" -P ${PROJECT_SOURCE_DIR}/cmake/checksums.cmake
  COMMAND python3 ${PROJECT_SOURCE_DIR}/cmake/make_zip.py ${RELEASE_ARCHIVE}
          ${RANDOMIZER_COMMIT_DATE} ${RELEASE_DIR} ${RELEASE_FILES}
  COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_BINARY_DIR} -DOUTPUT=${RELEASE_SUMS}
          -DFILES=${RELEASE_NAME} -P ${PROJECT_SOURCE_DIR}/cmake/checksums.cmake
  DEPENDS ${DELIVERABLES} ${PROJECT_SOURCE_DIR}/cmake/checksums.cmake
          ${PROJECT_SOURCE_DIR}/cmake/make_zip.py
          ${release_text_paths}
  COMMENT "Release archive ${RELEASE_ARCHIVE}"
  VERBATIM)
add_custom_target(release ALL DEPENDS ${RELEASE_ARCHIVE} ${RELEASE_SUMS})
