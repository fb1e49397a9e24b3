# The Linux build: the plug-in's code bound to the game simulator, its tests,
# the demo and the benchmarks.
find_package(Threads REQUIRED)

# The seam bound to the simulator: its stand-in script host answers the
# plug-in's host functions, on a script fiber of its own thread.
target_sources(sim_script_host PRIVATE sim/script_host/script_fiber.cpp)
target_link_libraries(sim_script_host PUBLIC Threads::Threads)
target_link_libraries(platform INTERFACE sim_script_host)

# The plug-in linked into the programs that play it: a fresh load's state
# and its switched-on pass called directly.
target_sources(module PRIVATE module/linked_plugin.cpp)

# The second INI reader the plug-in's is held against, by the tests and the
# configuration fuzzer.
add_library(reference_ini STATIC tests/support/reference_ini.cpp)

# The fuzzing build is the plug-in, the simulator and the fuzz targets alone.
if(RANDOMIZER_FUZZ)
  add_subdirectory(tests/fuzz)
  return()
endif()

target_link_libraries(sim_demo PUBLIC sim_play)
add_executable(randomizer_demo sim/demo/demo.cpp)
target_link_libraries(randomizer_demo PRIVATE module sim_demo variant_full)

# A steady-state crowd: measured by the benchmarks, counted by the allocation test.
add_library(steady_state STATIC tests/support/steady_state.cpp)
target_link_libraries(steady_state PUBLIC module sim_play)

add_subdirectory(tests)

# Benchmarks: optimised builds only, they mean nothing under the sanitizers.
if(NOT RANDOMIZER_SANITIZE)
  find_package(benchmark REQUIRED)
  add_executable(randomizer_bench bench/randomizer_bench.cpp)
  target_link_libraries(randomizer_bench PRIVATE steady_state variant_full benchmark::benchmark)
  add_executable(steady_state_probe bench/steady_state_probe.cpp)
  target_link_libraries(steady_state_probe PRIVATE steady_state variant_full)
endif()
