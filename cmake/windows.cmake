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

# The seam bound to the real host: its import library, and our own clock and
# secure random read.
target_sources(host PRIVATE host/platform_win32.cpp)
add_dependencies(platform script_hook_import)
target_link_libraries(platform INTERFACE ${SCRIPT_HOOK_IMPORT_LIB})

# The DLL's entry point, which the C run time's start-up of a DLL calls.
target_sources(module PRIVATE module/entry_win32.cpp)

enable_language(RC)

# The commit a build is made from and its date (UTC) go into each DLL's
# version text and the release's dates. A build of a copy of the tree
# without git is given both (tests/release/check_reproducible.sh).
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

function(add_plugin name)
  set(DELIVERABLE ${name})
  set(VARIANT_DESCRIPTION ${DESCRIPTION_${name}})
  configure_file(cmake/version.rc.in ${CMAKE_BINARY_DIR}/${name}_version.rc @ONLY)
  add_library(${name} MODULE ${CMAKE_BINARY_DIR}/${name}_version.rc)
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".asi")
  # Static runtime: the DLL needs nothing beyond the host, KERNEL32 and msvcrt.
  # No symbol is exported: the host finds the plug-in through DllMain alone.
  target_link_options(${name} PRIVATE -static -s -Wl,--exclude-all-symbols -Wl,--no-insert-timestamp)
  # DllMain is taken from the module library whole: nothing else refers to it.
  target_link_libraries(${name} PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,module> variant_${VARIANT_${name}})
endfunction()

foreach(deliverable ${DELIVERABLES})
  add_plugin(${deliverable})
  list(APPEND DELIVERABLES_FILES $<TARGET_FILE_NAME:${deliverable}>)
endforeach()

# The stand-in script host: the game simulator as a ScriptHookRDR2.dll that
# exports the host's functions under their real names, and its own C++
# interface for the programs that drive it: the demo runner, and the
# end-to-end checks of each deliverable. Run under Wine.
target_sources(sim_script_host PRIVATE sim/script_host/plugin_win32.cpp
                                       sim/script_host/script_fiber_win32.cpp)
add_library(ScriptHookRDR2 SHARED sim/script_host/ScriptHookRDR2_standin.def)
# Every object of the simulator whole, so that its programs find all of it.
target_link_libraries(ScriptHookRDR2 PRIVATE sim_play)
foreach(library sim_play sim_script_host sim_game_scripts sim_game)
  set_property(TARGET ScriptHookRDR2 PROPERTY LINK_LIBRARY_OVERRIDE_${library} WHOLE_ARCHIVE)
endforeach()
set_target_properties(ScriptHookRDR2 PROPERTIES PREFIX "")
# Its own symbols only: the static run time stays private to each module.
target_link_options(ScriptHookRDR2 PRIVATE -static -Wl,--export-all-symbols
  -Wl,--exclude-libs,libgcc.a:libgcc_eh.a:libstdc++.a:libwinpthread.a:libmingwex.a:libmingw32.a)

add_executable(standin_runner sim/demo/standin_runner_win32.cpp)
target_link_libraries(sim_demo PUBLIC ScriptHookRDR2)
target_link_libraries(standin_runner PRIVATE sim_demo)
target_link_options(standin_runner PRIVATE -static)

# Steam Deck and Linux: the ASI loader's stand-in (a dinput8.dll that loads
# the .asi files of its folder) and the game's (a program that imports
# dinput8 as RDR2.exe does), each in a folder of its own so that no other
# program of the build loads them.
add_library(dinput8_standin SHARED sim/game_folder/asi_loader_win32.cpp sim/game_folder/dinput8_standin.def)
set_target_properties(dinput8_standin PROPERTIES PREFIX "" OUTPUT_NAME dinput8
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/asi_loader)
target_link_options(dinput8_standin PRIVATE -static)
add_executable(game_standin sim/game_folder/game_standin_win32.cpp)
set_target_properties(game_standin PROPERTIES OUTPUT_NAME RDR2
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/game_standin)
target_link_libraries(game_standin PRIVATE ScriptHookRDR2 dinput8 dxguid)
target_link_options(game_standin PRIVATE -static)

include(cmake/release.cmake)

add_subdirectory(tests/release)

# The shipped DLL measured as shipped, under Wine (bench/run.sh).
add_executable(shipped_dll_bench bench/shipped_dll_win32.cpp)
target_link_libraries(shipped_dll_bench PRIVATE ScriptHookRDR2)
target_link_options(shipped_dll_bench PRIVATE -static)
