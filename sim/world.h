// The simulated game world: the peds near the player, what each carries and
// what the game's tests answer for it, and everything the plug-in did to it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sim {

struct Ped {
  int32_t handle = 0;
  std::string label{};  // who this is, for people reading a session
  bool isPlayer = false;
  bool human = true;
  std::string group{};                    // relationship group name, "" for none
  std::vector<std::string> carried{};     // weapons carried, granted ones added
  std::map<int32_t, std::string> held{};  // what sits at each attach point
  // SET_PED_MAX_HEALTH sets the cap and SET_ENTITY_HEALTH the health; the
  // health never stands above the cap.
  int32_t health = 100;
  int32_t maxHealth = 100;

  // Answers forced for unusual paths; otherwise the game works them out.
  std::optional<uint32_t> armedAnswer{};
  std::map<std::string, uint32_t, std::less<>> hasWeaponAnswers{};  // by weapon name

  // What the plug-in did, as the game applied it.
  bool healthCapSet = false;                // SET_PED_MAX_HEALTH was called
  uint32_t armour = 0;                      // added by ADD_ARMOUR_TO_PED
  std::vector<int32_t> attachPointCalls{};  // MAKE_PED_DROP_WEAPON, in order
  std::vector<std::string> dropped{};       // what those calls dropped
  std::vector<std::string> granted{};       // in order, main hand and off hand
  std::string mainWeapon{};                 // granted at the main hand
  std::string offHandWeapon{};              // granted at the off hand
  std::string currentWeapon{};              // equipped
  bool dualWieldAllowed = false;
  // The type last asked for with _SET_AMMO_TYPE_FOR_PED_WEAPON, whether or
  // not the weapon fires it.
  std::string ammoTypeAsked{};
  // The type each weapon fires, where a call changed it from its plain type.
  std::map<std::string, std::string, std::less<>> firing{};
  std::set<std::string, std::less<>> enabledAmmo{};                   // _ENABLE_AMMO_TYPE_FOR_PED
  std::set<std::pair<std::string, std::string>> enabledWeaponAmmo{};  // and _FOR_PED_WEAPON
  std::map<std::string, uint32_t, std::less<>> ammo{};  // the pouch: ammunition name to amount
  std::map<int32_t, bool> combatAttributes{};           // as set by SET_PED_COMBAT_ATTRIBUTES
  int combatAttributeChanges = 0;

  bool wasRearmed() const { return !granted.empty(); }
  bool wasReinforced() const { return healthCapSet || armour != 0; }
  // The ammunition the ped fires with a weapon; empty for one that fires none.
  std::string_view firedAmmo(std::string_view weapon) const;
  // Combat attribute 50, CA_CAN_CHARGE, is on unless switched off.
  bool canCharge() const {
    auto found = combatAttributes.find(kCanCharge);
    return found == combatAttributes.end() || found->second;
  }
  static constexpr int32_t kCanCharge = 50;
};

class World {
 public:
  // Adds a ped (or replaces the one with its handle) and returns it.
  Ped& addPed(Ped ped);
  Ped* findPed(int32_t handle);
  const std::map<int32_t, Ped>& peds() const { return peds_; }

  // The player's own ped, never listed in the census.
  int32_t playerPed() const { return playerPed_; }
  void setPlayerPed(int32_t handle) { playerPed_ = handle; }

  // Handles the census lists, in order; a handle may repeat.
  void setNearby(std::vector<int32_t> handles) { nearby_ = std::move(handles); }
  const std::vector<int32_t>& nearby() const { return nearby_; }
  // The count the census reports instead of the number of handles it lists.
  void setCensusCount(std::optional<int32_t> count) { censusCount_ = count; }
  std::optional<int32_t> censusCount() const { return censusCount_; }

  // The default relationship group of a ped model, which
  // _GET_DEFAULT_RELATIONSHIP_GROUP_HASH answers for the model's hash.
  void setModelDefaultGroup(std::string_view model, std::string group);
  // The group's hash for a model hash, 0 for anything else (a ped handle).
  uint32_t modelDefaultGroupHash(uint32_t modelHash) const;

  // Forces the answer of a class test for one weapon name.
  void overrideClassTest(uint64_t test, const std::string& weapon, uint32_t answer);
  std::optional<uint32_t> classTestOverride(uint64_t test, std::string_view weapon) const;

 private:
  std::map<int32_t, Ped> peds_;
  int32_t playerPed_ = 1;
  std::vector<int32_t> nearby_;
  std::optional<int32_t> censusCount_;
  std::map<std::pair<uint64_t, std::string>, uint32_t> classOverrides_;
  std::map<uint32_t, std::string> modelGroups_;  // by model hash
};

}  // namespace sim
