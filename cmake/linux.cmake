# The Linux build: the plug-in's code bound to the game simulator, its tests
# and the demo.
find_package(Threads REQUIRED)

add_library(sim STATIC ${SIM_SOURCES} sim/script_fiber.cpp)
target_link_libraries(sim PUBLIC Threads::Threads)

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

# A steady-state crowd: measured by the benchmarks, counted by the allocation test.
add_library(steady_state STATIC bench/steady_state.cpp)
target_link_libraries(steady_state PUBLIC randomizer_core)

# The fuzzing build is the core, the simulator and the fuzz targets alone.
if(RANDOMIZER_FUZZ)
  add_subdirectory(tests)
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
  add_executable(randomizer_bench bench/randomizer_bench.cpp)
  target_link_libraries(randomizer_bench PRIVATE steady_state variant_full benchmark::benchmark)
  add_executable(steady_state_probe bench/steady_state_probe.cpp)
  target_link_libraries(steady_state_probe PRIVATE steady_state variant_full)
endif()
