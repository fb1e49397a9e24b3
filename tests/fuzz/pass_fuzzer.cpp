// Switched-on passes where every answer of the game comes from the input:
// who is near and how many the census reports (any count), which handles
// repeat, players, humans, the dead, groups, weapons carried, has-weapon
// and armed answers, class tests, and the secure random values (failures
// included). Between passes some peds leave the world, and every pass ends
// with the registry's existence questions. Checked: the census never reads
// past its buffer (AddressSanitizer), no game call is malformed, a body is
// asked who it is and nothing more, a recorded ped is never dealt with
// again, and only the records of peds that are gone are forgotten.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "module/linked_plugin.h"
#include "randomizer/census.h"
#include "randomizer/rearm_pass.h"
#include "randomizer/registry.h"
#include "sim/script_host/script_host.h"

namespace {

void check(bool ok) {
  if (!ok) {
    std::abort();
  }
}

constexpr const char* kGroups[] = {"", "REL_GANG_DUTCHS", "REL_PLAYER_ALLY", "REL_COP"};
constexpr const char* kWeapons[] = {
    "WEAPON_BOW",           "WEAPON_REVOLVER_CATTLEMAN",  "WEAPON_PISTOL_MAUSER",
    "WEAPON_MELEE_KNIFE",   "WEAPON_THROWN_DYNAMITE",     "WEAPON_LASSO",
    "WEAPON_RIFLE_VARMINT", "WEAPON_SNIPERRIFLE_CARCANO", "WEAPON_SHOTGUN_PUMP"};
// The class tests, read from the game's natives table.
const std::vector<uint64_t> kClassTests = [] {
  std::vector<uint64_t> tests;
  for (const sim::NativeInfo& native : sim::kNativeTable) {
    if (sim::isClassTest(native)) {
      tests.push_back(native.hash);
    }
  }
  return tests;
}();

template <typename T, size_t N>
const T& pick(FuzzedDataProvider& input, const T (&choices)[N]) {
  return choices[input.ConsumeIntegralInRange<size_t>(0, N - 1)];
}
template <typename T>
const T& pick(FuzzedDataProvider& input, const std::vector<T>& choices) {
  return choices[input.ConsumeIntegralInRange<size_t>(0, choices.size() - 1)];
}

// A fresh host and game for every input.
std::optional<sim::ScriptHost> current;
sim::ScriptHost& host() {
  return *current;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  current.reset();
  current.emplace();
  sim::Game& game = host().game();
  resetModuleState();

  std::vector<int32_t> handles;
  const int peds = input.ConsumeIntegralInRange(0, 24);
  for (int i = 0; i < peds; ++i) {
    sim::Ped ped{.handle = input.ConsumeIntegralInRange(-3, 40)};
    ped.isPlayer = input.ConsumeBool();
    ped.human = input.ConsumeBool();
    ped.dead = input.ConsumeBool();
    ped.group = pick(input, kGroups);
    for (int w = input.ConsumeIntegralInRange(0, 3); w > 0; --w) {
      ped.carried.push_back(pick(input, kWeapons));
    }
    sim::ForcedAnswers& forced = game.world().forced();
    if (input.ConsumeBool()) {
      forced.armed[ped.handle] = input.ConsumeIntegral<uint32_t>();
    }
    if (input.ConsumeBool()) {
      forced.carrying[{ped.handle, pick(input, kWeapons)}] =
          input.ConsumeIntegralInRange<uint32_t>(0, 3);
    }
    handles.push_back(ped.handle);
    game.world().addPed(ped);
  }
  for (int o = input.ConsumeIntegralInRange(0, 4); o > 0; --o) {
    game.world().forced().classTests[{pick(input, kClassTests), pick(input, kWeapons)}] =
        input.ConsumeIntegral<uint32_t>();
  }

  for (int pass = input.ConsumeIntegralInRange(1, 4); pass > 0; --pass) {
    std::vector<int32_t> nearby;
    const size_t listed = input.ConsumeBool() ? input.ConsumeIntegralInRange<size_t>(0, 8)
                                              : input.ConsumeIntegralInRange<size_t>(0, 700);
    for (size_t i = 0; i < listed && !handles.empty(); ++i) {
      nearby.push_back(handles[i % handles.size()]);
    }
    game.world().setNearby(nearby);
    game.world().forced().censusCount =
        input.ConsumeBool() ? std::optional<int32_t>(input.ConsumeIntegral<int32_t>())
                            : std::nullopt;
    for (int r = input.ConsumeIntegralInRange(0, 6); r > 0; --r) {
      host().queueSecureRandom(input.ConsumeBool()
                                   ? std::optional<uint32_t>(input.ConsumeIntegral<uint32_t>())
                                   : std::nullopt);
    }

    std::set<int32_t> recorded;
    for (const auto& [handle, weapon] : randomizerState.PedRegistry) {
      if (weapon != 0) {
        recorded.insert(handle);
      }
    }
    const size_t traceBefore = game.trace().size();
    bool drawFailed = false;
    try {
      rearmNearbyPeds();
    } catch (const std::out_of_range&) {
      drawFailed = true;  // a failing secure read ends the pass, as it should
    }
    if (!handles.empty() && input.ConsumeBool()) {
      game.world().deletePed(handles[input.ConsumeIntegralInRange<size_t>(0, handles.size() - 1)]);
    }
    const std::map<int32_t, uint32_t> before = randomizerState.PedRegistry;
    const size_t questionsFrom = game.trace().size();
    forgetGonePeds();
    for (const auto& [handle, weapon] : before) {
      if (game.world().entityExists(handle)) {
        check(randomizerState.PedRegistry.contains(handle) &&
              randomizerState.PedRegistry.at(handle) == weapon);
      }
    }
    for (size_t i = questionsFrom; i < game.trace().size(); ++i) {
      const auto asked = static_cast<int32_t>(game.trace()[i].args[0]);
      check(randomizerState.PedRegistry.contains(asked) == game.world().entityExists(asked));
    }
    check(game.failure().empty());
    check(game.unknownNames().empty());
    check(game.callsToCorpses() == 0);  // a body is asked who it is, and nothing more
    check(randomizerState.pedIndex >= 0 && randomizerState.pedIndex <= kCensusCapacity);
    for (size_t i = traceBefore; i < game.trace().size(); ++i) {
      const sim::NativeCall& call = game.trace()[i];
      check(call.hash != sim::nativeHash("PED::IS_PED_A_PLAYER") ||
            !recorded.contains(static_cast<int32_t>(call.args[0])));
    }
    for (const auto& [handle, ped] : game.world().peds()) {
      check(ped.record.combatAttributeChanges <= 1);
    }
    if (drawFailed) {
      break;
    }
  }
  return 0;
}
