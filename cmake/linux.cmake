# The Linux build: the plug-in's code bound to the game simulator, its tests,
# the demo and the benchmarks.
find_package(Threads REQUIRED)

# The simulator: the game alone, and what plays it, which the plug-in's host
# functions reach.
add_library(sim_game STATIC ${SIM_GAME_SOURCES})
add_library(sim STATIC ${SIM_PLAY_SOURCES} sim/host/script_fiber.cpp)
target_link_libraries(sim PUBLIC sim_game Threads::Threads)

# The platform seam on Linux: the simulator provides the host's functions.
add_library(platform INTERFACE)
target_link_libraries(platform INTERFACE sim)

add_library(randomizer_core STATIC ${RANDOMIZER_SOURCES})
target_link_libraries(randomizer_core PUBLIC platform)

# One object library per deliverable's profile: linked in whole, so the
# core's reference to it resolves whatever the link order.
foreach(deliverable ${DELIVERABLES})
  add_library(variant_${VARIANT_${deliverable}} OBJECT ${VARIANT_SOURCES_${deliverable}})
endforeach()

# A fresh load of the plug-in, for every program that links it in: the
# tests, the fuzz targets, the benchmarks and the demo.
add_library(linked_plugin STATIC host/linked_plugin.cpp)
target_link_libraries(linked_plugin PUBLIC randomizer_core)

# The second INI reader the plug-in's is held against, by the tests and the
# configuration fuzzer.
add_library(reference_ini STATIC tests/support/reference_ini.cpp)

# The fuzzing build is the core, the simulator and the fuzz targets alone.
if(RANDOMIZER_FUZZ)
  add_subdirectory(tests/fuzz)
  return()
endif()

add_executable(randomizer_demo sim/demo/demo.cpp)
target_link_libraries(randomizer_demo PRIVATE linked_plugin variant_full)

# A steady-state crowd: measured by the benchmarks, counted by the allocation test.
add_library(steady_state STATIC tests/support/steady_state.cpp)
target_link_libraries(steady_state PUBLIC linked_plugin)

add_subdirectory(tests)

# Benchmarks: optimised builds only, they mean nothing under the sanitizers.
if(NOT RANDOMIZER_SANITIZE)
  find_package(benchmark REQUIRED)
  add_executable(randomizer_bench bench/randomizer_bench.cpp)
  target_link_libraries(randomizer_bench PRIVATE steady_state variant_full benchmark::benchmark)
  add_executable(steady_state_probe bench/steady_state_probe.cpp)
  target_link_libraries(steady_state_probe PRIVATE steady_state variant_full)
endif()
