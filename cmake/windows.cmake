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

function(add_plugin name)
  add_library(${name} MODULE ${RANDOMIZER_SOURCES} ${VARIANT_SOURCES_${name}}
                              host/entry_win32.cpp host/platform_win32.cpp)
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".asi")
  # Static runtime: the DLL needs nothing beyond the host, KERNEL32 and msvcrt.
  # No symbol is exported: the host finds the plug-in through DllMain alone.
  target_link_options(${name} PRIVATE -static -s -Wl,--exclude-all-symbols)
  target_link_libraries(${name} PRIVATE platform)
  add_test(NAME ${name}_binary
           COMMAND ${PROJECT_SOURCE_DIR}/tests/check_plugin_binary.sh
                   ${MINGW_OBJDUMP} $<TARGET_FILE:${name}>)
endfunction()

foreach(deliverable ${DELIVERABLES})
  add_plugin(${deliverable})
endforeach()

# Each deliverable holds its own profile's names alone.
set(NOEXPLOSIVE_EXCLUDED
  AMMO_ARROW_DYNAMITE AMMO_ARROW_FIRE AMMO_REVOLVER_EXPRESS_EXPLOSIVE AMMO_PISTOL_EXPRESS_EXPLOSIVE
  AMMO_REPEATER_EXPRESS_EXPLOSIVE AMMO_RIFLE_EXPRESS_EXPLOSIVE AMMO_SHOTGUN_BUCKSHOT_INCENDIARY
  AMMO_SHOTGUN_SLUG_EXPLOSIVE)
# Pool weapons that neither the armed-check list nor the special ammunition names.
set(FULL_POOL_ONLY
  WEAPON_THROWN_DYNAMITE WEAPON_SNIPERRIFLE_CARCANO WEAPON_MELEE_KNIFE WEAPON_THROWN_MOLOTOV
  WEAPON_REPEATER_LANCASTER WEAPON_SNIPERRIFLE_ROLLINGBLOCK WEAPON_MELEE_BROKEN_SWORD
  WEAPON_MELEE_MACHETE)
set(check_names ${PROJECT_SOURCE_DIR}/tests/check_plugin_names.sh)
add_test(NAME randomizer_full_names COMMAND ${check_names} $<TARGET_FILE:randomizer_full>
         --present ${NOEXPLOSIVE_EXCLUDED} ${FULL_POOL_ONLY})
add_test(NAME randomizer_noexplosive_names COMMAND ${check_names} $<TARGET_FILE:randomizer_noexplosive>
         --absent ${NOEXPLOSIVE_EXCLUDED} --present ${FULL_POOL_ONLY} AMMO_SHOTGUN_SLUG)
add_test(NAME randomizer_bows_names COMMAND ${check_names} $<TARGET_FILE:randomizer_bows>
         --absent ${FULL_POOL_ONLY}
         --present WEAPON_BOW WEAPON_THROWN_TOMAHAWK WEAPON_THROWN_THROWING_KNIVES AMMO_ARROW_FIRE)
