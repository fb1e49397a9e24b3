# The Linux build: the plug-in's code bound to the game simulator, its tests
# and the demo.
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)

add_library(sim STATIC
  sim/game.cpp
  sim/name_hash.cpp
  sim/script_fiber.cpp
  sim/script_host.cpp
)
target_link_libraries(sim PUBLIC Threads::Threads)

# The platform seam on Linux: the simulator provides the host's functions.
add_library(platform INTERFACE)
target_link_libraries(platform INTERFACE sim)

add_library(randomizer_core STATIC ${RANDOMIZER_SOURCES})
target_link_libraries(randomizer_core PUBLIC platform)

add_executable(randomizer_demo sim/demo.cpp)
target_link_libraries(randomizer_demo PRIVATE randomizer_core)

add_subdirectory(tests)
