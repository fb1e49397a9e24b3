# The Linux build: the plug-in's code bound to the game simulator, its tests
# and the demo.
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)

add_library(sim STATIC
  sim/demo_session.cpp
  sim/game.cpp
  sim/name_hash.cpp
  sim/script_fiber.cpp
  sim/scene.cpp
  sim/script_host.cpp
  sim/weapon_table.cpp
  sim/world.cpp
)
target_link_libraries(sim PUBLIC Threads::Threads)

# The platform seam on Linux: the simulator provides the host's functions.
add_library(platform INTERFACE)
target_link_libraries(platform INTERFACE sim)

add_library(randomizer_core STATIC ${RANDOMIZER_SOURCES})
target_link_libraries(randomizer_core PUBLIC platform)

# One object library per deliverable's profile: linked in whole, so the
# core's reference to it resolves whatever the link order.
foreach(deliverable ${DELIVERABLES})
  string(REPLACE "randomizer_" "variant_" variant ${deliverable})
  add_library(${variant} OBJECT ${VARIANT_SOURCES_${deliverable}})
endforeach()

add_executable(randomizer_demo sim/demo.cpp)
target_link_libraries(randomizer_demo PRIVATE randomizer_core variant_full)

add_subdirectory(tests)
