# The Windows deliverables: the plug-in DLL bound to the real script host.

# Import library for ScriptHookRDR2.dll, made from our own .def file.
set(SCRIPT_HOOK_IMPORT_LIB ${CMAKE_BINARY_DIR}/libScriptHookRDR2.a)
add_custom_command(
  OUTPUT ${SCRIPT_HOOK_IMPORT_LIB}
  COMMAND ${MINGW_DLLTOOL} -d ${PROJECT_SOURCE_DIR}/cmake/ScriptHookRDR2.def
          -l ${SCRIPT_HOOK_IMPORT_LIB} -D ScriptHookRDR2.dll
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/ScriptHookRDR2.def
  COMMENT "Import library for ScriptHookRDR2.dll")
add_custom_target(script_hook_import DEPENDS ${SCRIPT_HOOK_IMPORT_LIB})

# The platform seam on Windows: the host's import library and our own
# clock and secure random read.
add_library(platform INTERFACE)
add_dependencies(platform script_hook_import)
target_link_libraries(platform INTERFACE ${SCRIPT_HOOK_IMPORT_LIB})

enable_language(RC)

# The commit a build is made from and its date (UTC) go into each DLL's
# version text and the release's dates. A build of a copy of the tree
# without git is given both (tests/check_reproducible.sh).
if(NOT DEFINED RANDOMIZER_COMMIT)
  execute_process(COMMAND git rev-parse --short HEAD
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE RANDOMIZER_COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT DEFINED RANDOMIZER_COMMIT_DATE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
                          git log -1 --format=%cd "--date=format-local:%Y-%m-%d %H:%M:%S"
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE RANDOMIZER_COMMIT_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET)
  if(NOT RANDOMIZER_COMMIT_DATE)
    set(RANDOMIZER_COMMIT_DATE "2000-01-01 00:00:00")
  endif()
endif()
if(RANDOMIZER_COMMIT)
  set(FILE_VERSION_TEXT "${PROJECT_VERSION} (commit ${RANDOMIZER_COMMIT})")
else()
  set(FILE_VERSION_TEXT "${PROJECT_VERSION}")
endif()

# Reproducible DLLs: no time stamp in the PE header, no build folder in
# anything the compiler writes.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${CMAKE_BINARY_DIR}/=)

set(DESCRIPTION_randomizer_full "all weapons and ammunition")
set(DESCRIPTION_randomizer_noexplosive "no explosive or fire ammunition")
set(DESCRIPTION_randomizer_bows "bows only")

function(add_plugin name)
  set(DELIVERABLE ${name})
  set(VARIANT_DESCRIPTION ${DESCRIPTION_${name}})
  configure_file(cmake/version.rc.in ${CMAKE_BINARY_DIR}/${name}_version.rc @ONLY)
  add_library(${name} MODULE ${RANDOMIZER_SOURCES} ${VARIANT_SOURCES_${name}}
                              host/entry_win32.cpp host/platform_win32.cpp
                              ${CMAKE_BINARY_DIR}/${name}_version.rc)
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".asi")
  # Static runtime: the DLL needs nothing beyond the host, KERNEL32 and msvcrt.
  # No symbol is exported: the host finds the plug-in through DllMain alone.
  target_link_options(${name} PRIVATE -static -s -Wl,--exclude-all-symbols -Wl,--no-insert-timestamp)
  target_link_libraries(${name} PRIVATE platform)
  add_test(NAME ${name}_binary
           COMMAND ${PROJECT_SOURCE_DIR}/tests/check_plugin_binary.sh
                   ${MINGW_OBJDUMP} $<TARGET_FILE:${name}> ${FILE_VERSION_TEXT})
endfunction()

foreach(deliverable ${DELIVERABLES})
  add_plugin(${deliverable})
  list(APPEND DELIVERABLES_FILES $<TARGET_FILE_NAME:${deliverable}>)
endforeach()

# Each deliverable holds its own profile's names alone.
file(STRINGS tests/noexplosive_excluded.txt NOEXPLOSIVE_EXCLUDED)
# Pool weapons that neither the armed-check list nor the special ammunition names.
set(FULL_POOL_ONLY
  WEAPON_THROWN_DYNAMITE WEAPON_SNIPERRIFLE_CARCANO WEAPON_MELEE_KNIFE WEAPON_THROWN_MOLOTOV
  WEAPON_SNIPERRIFLE_ROLLINGBLOCK WEAPON_MELEE_BROKEN_SWORD
  WEAPON_MELEE_MACHETE)
set(check_names ${PROJECT_SOURCE_DIR}/tests/check_plugin_names.sh)
add_test(NAME randomizer_full_names COMMAND ${check_names} $<TARGET_FILE:randomizer_full>
         --present ${NOEXPLOSIVE_EXCLUDED} ${FULL_POOL_ONLY})
add_test(NAME randomizer_noexplosive_names COMMAND ${check_names} $<TARGET_FILE:randomizer_noexplosive>
         --absent ${NOEXPLOSIVE_EXCLUDED} --present ${FULL_POOL_ONLY} AMMO_SHOTGUN_SLUG)
add_test(NAME randomizer_bows_names COMMAND ${check_names} $<TARGET_FILE:randomizer_bows>
         --absent ${FULL_POOL_ONLY}
         --present WEAPON_BOW WEAPON_THROWN_TOMAHAWK WEAPON_THROWN_THROWING_KNIVES AMMO_ARROW_FIRE)

# The stand-in script host: the game simulator as a ScriptHookRDR2.dll that
# exports the host's functions under their real names, and its own C++
# interface for the programs that drive it: the demo runner, and the
# end-to-end checks of each deliverable. Run under Wine.
add_library(ScriptHookRDR2 SHARED
  sim/demo_session.cpp
  sim/game.cpp
  sim/game_rules.cpp
  sim/known_differences.cpp
  sim/name_hash.cpp
  sim/plugin_win32.cpp
  sim/scene.cpp
  sim/script_fiber_win32.cpp
  sim/script_host.cpp
  sim/trace.cpp
  sim/weapon_ammo.cpp
  sim/weapon_table.cpp
  sim/world.cpp
  sim/ScriptHookRDR2_standin.def
)
set_target_properties(ScriptHookRDR2 PROPERTIES PREFIX "")
# Its own symbols only: the static run time stays private to each module.
target_link_options(ScriptHookRDR2 PRIVATE -static -Wl,--export-all-symbols
  -Wl,--exclude-libs,libgcc.a:libgcc_eh.a:libstdc++.a:libwinpthread.a:libmingwex.a:libmingw32.a)

add_executable(standin_runner sim/standin_runner_win32.cpp)
target_link_libraries(standin_runner PRIVATE ScriptHookRDR2)
target_link_options(standin_runner PRIVATE -static)

# Checks a deliverable against the data of every profile.
add_executable(end_to_end tests/end_to_end_win32.cpp
  variants/bow_pool.cpp variants/five_choice_ammo.cpp variants/four_choice_ammo.cpp
  variants/standard_pool.cpp)
target_link_libraries(end_to_end PRIVATE ScriptHookRDR2)
target_link_options(end_to_end PRIVATE -static)

# Debian's wine64 keeps its loader off PATH.
find_program(WINE64 wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH REQUIRED)
set(run_under_wine ${PROJECT_SOURCE_DIR}/tests/run_under_wine.sh ${WINE64})
set(wine_environment
  WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=)

# The first start makes the Wine prefix; the other tests wait for it.
add_test(NAME wine_prefix COMMAND ${run_under_wine} standin_runner.exe ping
         WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine ENVIRONMENT "${wine_environment}")

foreach(deliverable ${DELIVERABLES})
  string(REPLACE "randomizer_" "" variant ${deliverable})
  add_test(NAME ${deliverable}_end_to_end
           COMMAND ${run_under_wine} end_to_end.exe ${deliverable}.asi ${variant}
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${deliverable}_end_to_end PROPERTIES
    FIXTURES_REQUIRED wine ENVIRONMENT "${wine_environment}" TIMEOUT 600)
endforeach()

include(cmake/release.cmake)
add_test(NAME release_archive
         COMMAND ${PROJECT_SOURCE_DIR}/tests/check_release_archive.sh ${RELEASE_ARCHIVE}
                 ${RELEASE_FILES})
# Installs from the zip as a mod manager would, once per variant; checks the
# checksums in the zip and beside it.
set(check_install ${PROJECT_SOURCE_DIR}/tests/check_release_install.py)
add_test(NAME release_install
         COMMAND python3 ${check_install} install ${RELEASE_ARCHIVE} ${DELIVERABLES})
add_test(NAME release_checksums
         COMMAND python3 ${check_install} checksums ${RELEASE_ARCHIVE} ${RELEASE_SUMS})
# What the texts tell players: counts of weapons, the installer's XML, the
# folders not to unpack into.
add_test(NAME release_texts
         COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/check_release_texts.py ${RELEASE_ARCHIVE}
                 ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/variants/standard_pool.cpp)
# A second build of the same sources in other folders gives the same bytes.
add_test(NAME release_reproducible
         COMMAND ${PROJECT_SOURCE_DIR}/tests/check_reproducible.sh ${PROJECT_SOURCE_DIR}
                 ${CMAKE_BINARY_DIR} "${RANDOMIZER_COMMIT}" "${RANDOMIZER_COMMIT_DATE}"
                 ${DELIVERABLES_FILES} ${RELEASE_NAME} SHA256SUMS.txt)
set_tests_properties(release_reproducible PROPERTIES TIMEOUT 1800)
