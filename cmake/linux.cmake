# The Linux build: the plug-in's code bound to the game simulator, its tests
# and the demo.
find_package(Threads REQUIRED)

add_library(sim STATIC
  sim/demo_session.cpp
  sim/game.cpp
  sim/game_rules.cpp
  sim/known_differences.cpp
  sim/name_hash.cpp
  sim/script_fiber.cpp
  sim/scene.cpp
  sim/script_host.cpp
  sim/trace.cpp
  sim/weapon_ammo.cpp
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

# The fuzzing build is the core, the simulator and the fuzz targets alone.
if(RANDOMIZER_FUZZ)
  add_subdirectory(tests/fuzz)
  return()
endif()

add_executable(randomizer_demo sim/demo.cpp)
target_link_libraries(randomizer_demo PRIVATE randomizer_core variant_full)

find_package(GTest REQUIRED)
include(GoogleTest)
add_subdirectory(tests)

# Benchmarks: optimised builds only, they mean nothing under the sanitizers.
if(NOT RANDOMIZER_SANITIZE)
  find_package(benchmark REQUIRED)
  add_library(steady_state STATIC bench/steady_state.cpp)
  target_link_libraries(steady_state PUBLIC randomizer_core)
  add_executable(randomizer_bench bench/randomizer_bench.cpp)
  target_link_libraries(randomizer_bench PRIVATE steady_state variant_full benchmark::benchmark)
  add_executable(steady_state_probe bench/steady_state_probe.cpp)
  target_link_libraries(steady_state_probe PRIVATE steady_state variant_full)
endif()
