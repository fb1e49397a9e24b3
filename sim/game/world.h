// The simulated game world: the peds near the player, what each carries and
// what the game did to it, the objective line on screen, and the answers a
// test forces where the game's own would not take the path it wants.
//
// Read and changed by the game's rules on the script's thread; set up and
// read by tests and the demo between ticks.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/game/handle_pool.h"
#include "sim/game/trace.h"

namespace sim {

// What the game did to a ped at the plug-in's calls: the game's scripts'
// calls change the ped itself, and never its record, but for the pouch and
// what the weapons fire, which are the ped's whoever fills them.
struct PedRecord {
  bool healthCapSet = false;                // SET_PED_MAX_HEALTH was called
  uint32_t armour = 0;                      // added by ADD_ARMOUR_TO_PED
  std::vector<int32_t> dropAttachPoints{};  // MAKE_PED_DROP_WEAPON, in order
  std::vector<std::string> dropped{};       // what those calls dropped
  std::vector<std::string> granted{};       // in order, main hand and off hand
  std::string mainWeapon{};                 // granted at the main hand
  std::string offHandWeapon{};              // granted at the off hand
  bool dualWieldAllowed = false;
  // The type last asked for with _SET_AMMO_TYPE_FOR_PED_WEAPON, whether or
  // not the weapon fires it.
  std::string ammoTypeAsked{};
  // The type each weapon fires, where a call changed it from its plain type.
  std::map<std::string, std::string, std::less<>> firing{};
  std::set<std::string, std::less<>> enabledAmmo{};                   // _ENABLE_AMMO_TYPE_FOR_PED
  std::set<std::pair<std::string, std::string>> enabledWeaponAmmo{};  // and _FOR_PED_WEAPON
  std::map<std::string, uint32_t, std::less<>> pouch{};               // ammunition name to amount
  // The native that last put rounds of each type in the pouch.
  std::map<std::string, uint64_t, std::less<>> roundsFrom{};
  std::map<std::string, uint32_t, std::less<>> thrownInHand{};  // thrown weapon to how many
  std::map<int32_t, bool> combatAttributes{};  // as set by SET_PED_COMBAT_ATTRIBUTES
  int combatAttributeChanges = 0;
  // Calls the plug-in made to the ped while it lay dead, beyond asking who
  // it is (the natives table's corpse column).
  int callsToCorpse = 0;
};

struct Ped {
  // Who the ped is, as the scene says.
  int32_t handle = 0;
  std::string label{};  // for people reading a session
  bool isPlayer = false;
  bool human = true;
  std::string group{};  // relationship group name, "" for none
  bool dead = false;
  bool missionEntity = false;  // created and owned by a mission's script
  std::string model{};         // the game's model name, "" where none matters

  // What it carries and how healthy it is: as the scene sets it, then as
  // the game changes it. The health never stands above the cap.
  std::vector<std::string> carried{};
  std::map<int32_t, std::string> held{};  // what sits at each attach point
  std::string currentWeapon{};            // in hand, as last equipped; "" unarmed
  // Who last changed what is in hand: the plug-in or a game script's
  // caller; kNobody until a call does.
  CallerId inHandFrom = kNobody;
  static constexpr CallerId kNobody = 0xffff;
  int32_t health = 100;
  int32_t maxHealth = 100;

  PedRecord record{};

  // Whether the ped carries the weapon; carry adds it unless it does.
  bool carries(std::string_view weapon) const;
  void carry(std::string_view weapon);

  bool wasRearmed() const { return !record.granted.empty(); }
  bool wasReinforced() const { return record.healthCapSet || record.armour != 0; }
  // The ammunition the ped fires with a weapon; empty for one that fires none.
  std::string_view firedAmmo(std::string_view weapon) const;
  // Combat attribute 50, CA_CAN_CHARGE, is on unless switched off.
  bool canCharge() const;
  static constexpr int32_t kCanCharge = 50;
};

// Answers a test forces for paths the game's own answers would not take;
// where none is forced, the game works the answer out.
struct ForcedAnswers {
  // A class test's answer for a weapon name, by the test's native hash.
  std::map<std::pair<uint64_t, std::string>, uint32_t> classTests{};
  std::map<int32_t, uint32_t> armed{};  // IS_PED_ARMED, by ped
  // IS_PED_CARRYING_WEAPON, by ped and weapon name.
  std::map<std::pair<int32_t, std::string>, uint32_t> carrying{};
  // The count the census reports instead of the number of handles it lists.
  std::optional<int32_t> censusCount{};
  // DOES_ENTITY_EXIST says yes to every handle: a registry that asks then
  // forgets nothing, as if it never asked.
  bool everyEntityExists = false;
  // IS_ENTITY_DEAD says no to every ped: a plug-in that asks then deals with
  // bodies as with the living, as if it never asked.
  bool everyPedAlive = false;
  // What IS_ENTITY_DEAD answers for the dead: the game's BOOL is any value
  // but 0 for true, so a test can make it another than 1.
  uint32_t deadAnswer = 1;

  std::optional<uint32_t> classTest(uint64_t test, std::string_view weapon) const;
  std::optional<uint32_t> carries(int32_t ped, std::string_view weapon) const;
};

// The objective line, through which the plug-in shows its messages.
struct Screen {
  std::string objective{};              // the cached objective text
  bool displayed = false;               // shown since it was set
  std::vector<std::string> messages{};  // every text shown, oldest first
};

class World {
 public:
  // Adds a ped under the handle it names (or replaces the one with that
  // handle) and returns it. Such a ped exists for as long as the world.
  Ped& addPed(Ped ped);
  // Creates a ped as the game does, under a handle taken from the pool;
  // null when the pool is full.
  Ped* spawnPed(Ped ped);
  // Deletes a ped and gives its handle back to the pool.
  void deletePed(int32_t handle);
  Ped* findPed(int32_t handle);
  const std::map<int32_t, Ped>& peds() const { return peds_; }

  // The script handles of every entity the game creates: peds made by
  // spawnPed, and the horses, wagons and props that come and go between
  // them, taken and given back through the pool directly.
  HandlePool& handles() { return handles_; }
  const HandlePool& handles() const { return handles_; }
  // Starts over with another pool; the player's ped takes its first handle.
  void useHandlePool(HandlePool pool);
  // Whether a handle names an entity now: a ped added under it, or a handle
  // of the pool in use under the same counter.
  bool entityExists(int32_t handle) const;

  // Whether a mission runs: a story mission sets the flag for as long as it
  // runs, as the game's do with SET_MISSION_FLAG.
  bool missionFlag() const { return missionFlag_; }
  void setMissionFlag(bool on) { missionFlag_ = on; }

  // The player's own ped, never listed in the census: the first handle of
  // the pool, 1, unless a test sets another.
  int32_t playerPed() const { return playerPed_; }
  void setPlayerPed(int32_t handle) { playerPed_ = handle; }

  // Handles the census lists, in order; a handle may repeat.
  void setNearby(std::vector<int32_t> handles) { nearby_ = std::move(handles); }
  const std::vector<int32_t>& nearby() const { return nearby_; }

  // The default relationship group of a ped model, which
  // _GET_DEFAULT_RELATIONSHIP_GROUP_HASH answers for the model's hash.
  void setModelDefaultGroup(std::string_view model, std::string group);
  // The group's hash for a model hash, 0 for anything else (a ped handle).
  uint32_t modelDefaultGroupHash(uint32_t modelHash) const;

  ForcedAnswers& forced() { return forced_; }
  const ForcedAnswers& forced() const { return forced_; }

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

 private:
  std::map<int32_t, Ped> peds_;
  HandlePool handles_;
  int32_t playerPed_ = handles_.take();
  std::vector<int32_t> nearby_;
  std::map<uint32_t, std::string> modelGroups_;  // by model hash
  ForcedAnswers forced_;
  Screen screen_;
  bool missionFlag_ = false;
};

}  // namespace sim
