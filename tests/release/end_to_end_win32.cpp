// End-to-end checks of a built plug-in DLL, run under Wine inside the
// stand-in script host: the real DLL is loaded with LoadLibrary, its script
// runs on a fiber, keyboard messages come from another thread, and the
// simulated game answers its natives.
//
// A program of its own for each deliverable, linked against the stand-in
// ScriptHookRDR2.dll and with the profile that deliverable is built from:
//   end_to_end_<variant> <plugin.asi> <variant>
//   end_to_end_<variant> --facts
// --facts prints what the checks of the built files hold the DLL to, one a
// line: "profile NAME" for each weapon and ammunition name of the profile,
// "shared NAME" for each of the catalogue, which every deliverable holds, and
// "default-key N", the toggle key without a configuration file.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "config/configuration.h"
#include "game_data/game_names.h"
#include "randomizer/catalogue.h"
#include "sim/game/name_hash.h"
#include "sim/game/weapon_table.h"
#include "sim/play/long_session.h"
#include "sim/play/scene.h"
#include "sim/script_host/keys.h"
#include "sim/script_host/plugin_win32.h"
#include "sim/script_host/script_host.h"
#include "variants/variant_profile.h"

namespace {

using sim::HostEvent;

constexpr char kEnabled[] = "Randomization mod ENABLED!";
constexpr int kLoadCycles = 50;

class Checks {
 public:
  void expect(bool ok, const std::string& what) {
    if (!ok) {
      ++failures_;
      std::printf("  FAIL: %s\n", what.c_str());
    }
  }
  // Runs one scenario; an exception is a failure of that scenario.
  void run(const char* name, const std::function<void()>& scenario) {
    const int before = failures_;
    try {
      scenario();
    } catch (const std::exception& error) {
      expect(false, std::string("exception: ") + error.what());
    }
    std::printf("%s: %s\n", failures_ == before ? "ok" : "FAILED", name);
    std::fflush(stdout);
  }
  int failures() const { return failures_; }

 private:
  int failures_ = 0;
};

// Keyboard messages come from the game window's thread, not the script's.
void tapFromWindowThread(sim::ScriptHost& host, uint32_t key) {
  std::thread window([&host, key] { host.tapKey(key); });
  window.join();
}

void writeConfig(const char* text) {
  std::ofstream("Randomizer_Config.ini", std::ios::binary | std::ios::trunc) << text;
}

void removeConfig() {
  DeleteFileA("Randomizer_Config.ini");
}

void switchOn(sim::ScriptHost& host) {
  host.tick();
  tapFromWindowThread(host, sim::kKeyF2);
  host.runTicks(1, 16);
}

class EndToEnd {
 public:
  // The deliverable was built from the profile this program links.
  explicit EndToEnd(std::string plugin) : plugin_(std::move(plugin)), expected_(variantProfile()) {}

  int run() {
    checks_.run("one script and one keyboard handler, withdrawn script first",
                [this] { registration(); });
    checks_.run("the toggle key comes from the working directory's file",
                [this] { configuration(); });
    checks_.run(
        "a session rearms armed humans from this deliverable's data, leaves the dead as they "
        "lie, and a story mission arms its people as the game's scripts do",
        [this] { session(); });
    checks_.run((std::to_string(kLoadCycles) + " load and unload cycles").c_str(),
                [this] { cycles(); });
    checks_.run("a restarted script reads the file again and begins off", [this] { restart(); });
    checks_.run("a failing secure random read ends the script", [this] { failingRandom(); });
    checks_.run("newcomers under handles the game reused are rearmed", [this] { reusedHandles(); });
    return checks_.failures() == 0 ? 0 : 1;
  }

 private:
  void registration() {
    sim::ScriptHost host;
    sim::LoadedPlugin plugin(plugin_);
    const auto& events = host.events();
    checks_.expect(events.size() == 2, "two registrations at load");
    checks_.expect(
        events[0].kind == HostEvent::ScriptRegistered && events[0].module == plugin.module(),
        "the script, with the DLL's module handle");
    checks_.expect(events[1].kind == HostEvent::HandlerRegistered && events[1].handler != nullptr,
                   "then the keyboard handler");
    plugin.unload();
    checks_.expect(events.size() == 4, "two withdrawals at unload");
    checks_.expect(
        events[2].kind == HostEvent::ScriptUnregistered && events[2].module == events[0].module,
        "the script first, by the same module handle");
    checks_.expect(
        events[3].kind == HostEvent::HandlerUnregistered && events[3].handler == events[1].handler,
        "then the same keyboard handler");
    checks_.expect(host.scriptCount() == 0 && host.handlerCount() == 0, "nothing left registered");
  }

  void configuration() {
    removeConfig();
    {
      sim::ScriptHost host;
      sim::LoadedPlugin plugin(plugin_);
      host.tick();
      tapFromWindowThread(host, sim::kKeyF2);
      host.advanceClock(150);  // examined too late: the DLL reads the host's clock
      host.tick();
      checks_.expect(host.game().screenMessages().empty(), "a stale release does not toggle");
      tapFromWindowThread(host, sim::kKeyF2);
      host.runTicks(1, 16);
      checks_.expect(host.game().screenMessages() == std::vector<std::string>{kEnabled},
                     "without a file, F2 switches on");
    }
    writeConfig("; test\r\n[RandomConfiguration]\r\ntoggleKey = 114\r\n");
    {
      sim::ScriptHost host;
      sim::LoadedPlugin plugin(plugin_);
      host.tick();
      tapFromWindowThread(host, sim::kKeyF2);
      host.runTicks(1, 16);
      checks_.expect(host.game().screenMessages().empty(), "F2 does nothing when F3 is configured");
      tapFromWindowThread(host, sim::kKeyF3);
      host.runTicks(1, 16);
      checks_.expect(host.game().screenMessages() == std::vector<std::string>{kEnabled},
                     "F3 switches on");
    }
    removeConfig();
  }

  // The game's answer to a class test, asked of a game of its own.
  static bool classAccepts(uint64_t test, const std::string& weapon) {
    sim::Game game;
    game.nativeInit(test);
    game.nativePush64(sim::gameNameHash(weapon));
    return static_cast<uint32_t>(*game.nativeCall()) != 0;
  }

  std::set<std::string> ammoAllowed(const std::string& weapon) const {
    std::set<std::string> allowed = {""};
    for (const AmmoRow& row : expected_.AmmoTable) {
      if (classAccepts(row.classTest, weapon)) {
        allowed.clear();
        for (int32_t i = 0; i < expected_.ammoChoiceCount; ++i) {
          allowed.insert(row.names[static_cast<size_t>(i)]);
        }
      }
    }
    return allowed;
  }

  // The default scene with its story mission, the randomizer switched on.
  void session() {
    removeConfig();
    sim::ScriptHost host;
    sim::World& world = host.game().world();
    sim::ScenePlay play(host);
    sim::LoadedPlugin plugin(plugin_);
    switchOn(host);
    const sim::MissionPlan& plan = play.mission().plan();
    auto person = [&](size_t i) -> const sim::Ped& { return world.peds().at(plan.cast[i].handle); };
    std::string billAtLoad, hoseaAtLoad, billAtNamed;
    for (int tick = 1; tick <= 300; ++tick) {
      play.tick(tick, 33);
      if (tick == plan.sceneLoads) {
        billAtLoad = person(0).currentWeapon;
        hoseaAtLoad = person(1).currentWeapon;
      }
      if (tick == plan.tickOf(sim::MomentKind::CutsceneSetUp, 0)) {
        billAtNamed = person(0).currentWeapon;
      }
    }
    plugin.unload();
    checks_.expect(host.game().failure().empty(), "no fault: " + host.game().failure());
    checks_.expect(host.game().unknownNames().empty(), "every name is one the game has");
    checks_.expect(host.secureRandomReads() > 0, "draws read the host's secure random source");
    checks_.expect(person(0).wasRearmed() && billAtLoad == person(0).record.mainWeapon,
                   "Bill keeps the randomizer's weapon in hand through a scene load that does "
                   "not ask for the equip");
    checks_.expect(hoseaAtLoad == "WEAPON_SHOTGUN_SEMIAUTO_HOSEA",
                   "the scene load equips Hosea's shotgun, as its table asks");
    checks_.expect(billAtNamed == "WEAPON_RIFLE_BOLTACTION_BILL",
                   "the mission's own moment puts Bill's rifle in hand");
    checks_.expect(play.mission().toolMomentDoneAt() != 0, "the lasso moment went on");
    checks_.expect(person(5).carried.empty() && !person(5).wasRearmed(),
                   "neither the plug-in nor the mission arms the horse");
    checks_.expect(host.game().scriptCallsToCorpses() == 0, "the mission made no call to a body");
    checks_.expect(host.game().callsToCorpses() == 0, "no call reached a body");
    int rearmed = 0;
    for (const sim::SceneEntry& entry : play.scene()) {
      const sim::Ped& ped = world.peds().at(entry.ped.handle);
      const bool armedHuman = ped.human && !ped.isPlayer && !ped.dead && !entry.ped.carried.empty();
      checks_.expect(ped.wasRearmed() == armedHuman,
                     ped.label + ": rearmed exactly when armed, alive and human");
      const bool ally =
          !ped.dead && (ped.group == "REL_GANG_DUTCHS" || ped.group == "REL_PLAYER_ALLY");
      checks_.expect((ped.health == 500) == ally,
                     ped.label + ": health 500 for the living of gang and allies");
      if (!ped.wasRearmed()) {
        continue;
      }
      ++rearmed;
      const bool inPool = std::find(expected_.randomPool.begin(), expected_.randomPool.end(),
                                    ped.record.mainWeapon) != expected_.randomPool.end();
      checks_.expect(inPool,
                     ped.label + ": " + ped.record.mainWeapon + " is of this deliverable's pool");
      checks_.expect(
          ammoAllowed(ped.record.mainWeapon).contains(ped.record.ammoTypeAsked),
          ped.label + ": " + ped.record.ammoTypeAsked + " suits " + ped.record.mainWeapon);
      checks_.expect(ped.record.combatAttributeChanges == 1, ped.label + ": rearmed once");
    }
    checks_.expect(rearmed == 8, "the scene's eight armed humans were rearmed");
  }

  // One armed human, handle 7, alone near the player.
  static sim::World& gunslingerNearby(sim::ScriptHost& host) {
    sim::World& world = host.game().world();
    world.addPed({.handle = 7, .label = "gunslinger", .carried = {"WEAPON_REVOLVER_LEMAT"}});
    world.setNearby({7});
    return world;
  }

  void cycles() {
    removeConfig();
    sim::ScriptHost host;
    sim::World& world = gunslingerNearby(host);
    for (int cycle = 1; cycle <= kLoadCycles; ++cycle) {
      sim::LoadedPlugin plugin(plugin_);
      switchOn(host);
      host.runTicks(2, 16);
      plugin.unload();
      checks_.expect(host.events().size() == static_cast<size_t>(4 * cycle),
                     "four registration calls per cycle");
      // Each load starts with an empty registry, so the ped is dealt with again.
      checks_.expect(world.findPed(7)->record.combatAttributeChanges == cycle,
                     "one rearming per load");
    }
    checks_.expect(host.game().failure().empty(), "no fault: " + host.game().failure());
  }

  void restart() {
    removeConfig();
    sim::ScriptHost host;
    sim::World& world = gunslingerNearby(host);
    sim::LoadedPlugin plugin(plugin_);
    switchOn(host);
    checks_.expect(world.findPed(7)->record.combatAttributeChanges == 1, "the ped is rearmed");

    writeConfig("[RandomConfiguration]\ntoggleKey=114\n");
    host.reloadScripts();  // the fiber is deleted without unwinding
    host.tick();
    tapFromWindowThread(host, sim::kKeyF2);
    host.runTicks(1, 16);
    checks_.expect(host.game().screenMessages().size() == 1, "the new start took F3 from the file");
    tapFromWindowThread(host, sim::kKeyF3);
    host.runTicks(3, 16);
    const auto& messages = host.game().screenMessages();
    checks_.expect(messages.size() == 2 && messages.back() == kEnabled, "and began switched off");
    checks_.expect(world.findPed(7)->record.combatAttributeChanges == 1,
                   "a ped recorded before is not rearmed again");
    removeConfig();
  }

  void failingRandom() {
    removeConfig();
    sim::ScriptHost host;
    host.game().world().addPed({.handle = 7, .human = false});
    host.game().world().setNearby({7});
    sim::LoadedPlugin plugin(plugin_);
    host.tick();
    host.queueSecureRandom(std::nullopt);
    tapFromWindowThread(host, sim::kKeyF2);
    try {
      host.runTicks(1, 16);
      checks_.expect(false, "the script went on");
    } catch (const std::out_of_range& error) {
      checks_.expect(std::string(error.what()) == "invalid random_device value",
                     std::string("message: ") + error.what());
    }
    checks_.expect(!host.scriptRunning(), "the script has ended");
  }

  // Short sessions in a small pool, where handles come round often: the DLL
  // forgets the gone, so no armed newcomer keeps his own weapons; a game that
  // says every entity exists makes it forget nothing, and some do.
  void reusedHandles() {
    removeConfig();
    for (const sim::SlotReuse reuse :
         {sim::SlotReuse::FirstInFirstOut, sim::SlotReuse::LastInFirstOut}) {
      for (const bool forgets : {true, false}) {
        sim::ScriptHost host;
        sim::LoadedPlugin plugin(plugin_);
        const sim::SessionFigures figures = sim::playLongSession(
            host, sim::smallPoolSession(reuse, forgets), sim::tickedPasses(host));
        const sim::SessionStretch total = figures.total();
        checks_.expect(figures.failure.empty(), "no fault: " + figures.failure);
        checks_.expect(total.armedHumans > 1000, "armed newcomers came near");
        checks_.expect(
            (total.skipped == 0) == forgets,
            describeModel(figures.model) + ": " + std::to_string(total.skipped) + " skipped");
        checks_.expect(!forgets || !figures.boundBroken, "gone records are forgotten in time");
      }
    }
  }

  std::string plugin_;
  const VariantProfile& expected_;
  Checks checks_;
};

// The names and the key the checks of the built files read (--facts).
void printFacts() {
  const VariantProfile& profile = variantProfile();
  for (const char* weapon : profile.randomPool) {
    std::printf("profile %s\n", weapon);
  }
  for (const AmmoRow& row : profile.AmmoTable) {
    for (const char* ammo : row.names) {
      if (ammo != nullptr) {
        std::printf("profile %s\n", ammo);
      }
    }
  }
  for (const char* weapon : armedCheckList) {
    std::printf("shared %s\n", weapon);
  }
  for (const char* weapon : dualWieldPool) {
    std::printf("shared %s\n", weapon);
  }
  for (const SpecialAmmo& pair : specialAmmo) {
    std::printf("shared %s\nshared %s\n", pair.weapon, pair.ammo);
  }
  // What the settings file may choose in every deliverable: any weapon of
  // the game a pool may hold, with the ammunition a weapon of its own needs,
  // and either ammunition table.
  for (const game::WeaponName& weapon : game::kWeapons) {
    std::printf("shared %s\n", weapon.name);
    if (*weapon.ownAmmo != '\0') {
      std::printf("shared %s\n", weapon.ownAmmo);
    }
  }
  for (const AmmoChoices* choices : {&kExplosiveAmmo, &kNoExplosiveAmmo}) {
    for (const AmmoRow& row : choices->table) {
      for (int32_t i = 0; i < choices->count; ++i) {
        std::printf("shared %s\n", row.names[static_cast<size_t>(i)]);
      }
    }
  }
  std::printf("default-key %d\n", static_cast<int>(kDefaultToggleKey));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--facts") {
    printFacts();
    return 0;
  }
  if (argc != 3) {
    std::printf("usage: end_to_end_<variant> <plugin.asi> <variant> | --facts\n");
    return 2;
  }
  try {
    char plugin[MAX_PATH];
    GetFullPathNameA(argv[1], MAX_PATH, plugin, nullptr);
    const std::string workingDirectory = std::string("e2e-") + argv[2];
    CreateDirectoryA(workingDirectory.c_str(), nullptr);  // the deliverable's own
    SetCurrentDirectoryA(workingDirectory.c_str());
    return EndToEnd(plugin).run();
  } catch (const std::exception& error) {
    std::printf("error: %s\n", error.what());
    return 1;
  }
}
