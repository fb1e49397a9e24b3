// What the plug-in allocates, counted by replacing the global allocation
// functions: nothing in a steady-state pass, one registry entry for a new
// ped, and for the configuration only the document and the one file buffer.
// Allocations the simulated game makes while handling a call are the game's
// and are not counted.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "config/configuration.h"
#include "config/ini_reader.h"
#include "module/linked_plugin.h"
#include "randomizer/census.h"
#include "randomizer/rearm_pass.h"
#include "randomizer/registry.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/steady_state.h"

namespace {

// Each thread has its own flag, so another thread's allocations are not counted while this one
// counts; the total is atomic because operator new may run on any thread.
thread_local bool counting = false;
std::atomic<uint64_t> counted{0};

void* allocate(size_t size) {
  // Allocations made while the simulated game handles a call belong to the game and are left out.
  if (counting && !sim::insideGameCall()) {
    ++counted;
  }
  // malloc(0) may return null, so a zero-size request asks for one byte, keeping operator new's
  // result non-null.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    return memory;
  }
  // Allocation failure throws bad_alloc, as the standard global operator new does.
  throw std::bad_alloc();
}

// Allocations the plug-in makes while `work` runs on this thread.
template <typename Work>
uint64_t allocationsDuring(Work work) {
  const uint64_t before = counted;
  counting = true;
  work();
  counting = false;
  return counted - before;
}

}  // namespace

// Every global new and delete form, sized ones included, is replaced so that no allocation
// bypasses the count and all memory from std::malloc is released with std::free.
void* operator new(size_t size) {
  return allocate(size);
}
void* operator new[](size_t size) {
  return allocate(size);
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, size_t) noexcept {
  std::free(memory);
}

namespace {

class AllocationTest : public PluginTest {};

TEST_F(AllocationTest, SteadyStatePassesAllocateNothing) {
  prepareSteadyState(host, 499);
  // The first switched-on pass runs outside the count, so work done once after preparation is not
  // counted; the hundred passes after it must allocate nothing.
  runSwitchedOnPass();
  EXPECT_EQ(allocationsDuring([] {
              for (int pass = 0; pass < 100; ++pass) {
                runSwitchedOnPass();
              }
            }),
            0u);
}

TEST_F(AllocationTest, ANewPedCostsOneRegistryEntry) {
  sim::World& world = host.game().world();
  host.game().setTraceRecording(false);
  // Peds 1 and 2 are non-human allies and 3 and 4 carry weapons; after the first pass over 1 and
  // 3, both are in the registry.
  world.addPed({.handle = 1, .human = false, .group = "REL_PLAYER_ALLY"});
  world.addPed({.handle = 2, .human = false, .group = "REL_PLAYER_ALLY"});
  world.addPed({.handle = 3, .carried = {"WEAPON_REVOLVER_CATTLEMAN"}});
  world.addPed({.handle = 4, .carried = {"WEAPON_BOW"}});
  world.setNearby({1, 3});
  rearmNearbyPeds();  // the first recording and rearming
  ASSERT_EQ(randomizerState.PedRegistry.size(), 2u);
  world.setNearby({1, 3, 2});
  // Ped 2 is recorded without being rearmed, and its registry entry is the only allocation.
  EXPECT_EQ(allocationsDuring(rearmNearbyPeds), 1u) << "recorded without rearming";
  world.setNearby({1, 3, 2, 4});
  // Ped 4 is rearmed and still costs one allocation, so the rearming itself allocates nothing.
  EXPECT_EQ(allocationsDuring(rearmNearbyPeds), 1u) << "rearmed";
  EXPECT_TRUE(world.findPed(4)->wasRearmed());
}

TEST_F(AllocationTest, ForgettingAGonePedOnlyFrees) {
  sim::World& world = host.game().world();
  host.game().setTraceRecording(false);
  std::vector<int32_t> handles;
  for (int i = 0; i < 4; ++i) {
    handles.push_back(world.spawnPed({.human = false})->handle);
  }
  world.setNearby(handles);
  runSwitchedOnPass();
  // One ped of four is gone: forgetting it may only free, leaving three entries.
  world.deletePed(handles[1]);
  world.setNearby({});
  EXPECT_EQ(allocationsDuring(forgetGonePeds), 0u);
  EXPECT_EQ(randomizerState.PedRegistry.size(), 3u);
}

TEST_F(AllocationTest, LoadingAllocatesOnlyTheDocumentAndTheFileBuffer) {
  // The sample has CRLF line endings, an escaped '=' in a key, and a section that appears twice so
  // that its value is replaced.
  scratch.writeConfig(
      "; a sample with names long enough to be stored outside the strings\r\n"
      "[RandomConfigurationSectionWithALongName]\r\n"
      "aKeyLongerThanFifteenBytes = a value longer than fifteen bytes\r\n"
      "[RandomConfiguration]\r\n"
      "toggleKey = 114\r\n"
      "anotherLongKeyName\\=escaped = short\r\n"
      "[RandomConfigurationSectionWithALongName]\r\n"
      "aKeyLongerThanFifteenBytes = replaced by another long value\r\n");
  const uint64_t loading = allocationsDuring(loadConfiguration);
  ASSERT_EQ(configState.toggleKeyCode, 114);

  // The same document, built by hand.
  IniDocument document;
  // Building the same document by hand, with the same replacement, counts what the contents alone
  // allocate.
  const uint64_t contents = allocationsDuring([&document] {
    document.section("RandomConfigurationSectionWithALongName")
        .value("aKeyLongerThanFifteenBytes") = "a value longer than fifteen bytes";
    IniSection& random = document.section("RandomConfiguration");
    random.value("toggleKey") = "114";
    random.value("anotherLongKeyName=escaped") = "short";
    document.section("RandomConfigurationSectionWithALongName")
        .value("aKeyLongerThanFifteenBytes") = "replaced by another long value";
  });
  // Loading may allocate exactly one more than the contents: reading, splitting and unescaping
  // must not allocate anything else.
  EXPECT_EQ(loading, contents + 1) << "the document, and the file buffer";
}

}  // namespace
