// Weapons: the class tests, and what a ped carries and holds.
#include <algorithm>

#include "sim/game/game_call.h"
#include "sim/game/name_hash.h"
#include "sim/game/ped_models.h"
#include "sim/game/rules.h"
#include "sim/game/weapon_table.h"

namespace sim::rules {

namespace {

using enum WeaponGroup;

// A class test answers from the weapon's group, unless a test forced it.
uint64_t classTest(GameCall& call, bool (*accepts)(WeaponGroup)) {
  const GameWeapon* weapon = call.gameWeapon(0);
  const std::string_view name = weapon ? weapon->name : std::string_view();
  if (auto forced = call.world().forced().classTest(call.native(), name)) {
    return *forced;
  }
  return weapon && accepts(weapon->group) ? 1 : 0;
}

bool isGun(WeaponGroup group) {
  return group == Revolver || group == Pistol || group == Repeater || group == Rifle ||
         group == Sniper || group == Shotgun || group == Bow;
}

// IS_PED_ARMED's mask bits are not documented for this game; the scripts
// pass 1, 2, 4, 6 and 7. The simulator reads them as the same engine's
// earlier game documents them: 1 melee, 2 thrown and explosive, 4 guns
// (bows with them, as below).
uint32_t armedTypeBits(WeaponGroup group) {
  if (group == Melee) {
    return 1;
  }
  if (group == Thrown) {
    return 2;
  }
  return isGun(group) ? 4 : 0;
}

}  // namespace

// Two choices where the published data leaves the game's answer open:
// - Bows count as guns. IS_WEAPON_A_GUN is true for weapons with the Gun
//   flag, and the game's own scripts write IS_WEAPON_A_GUN(w) &&
//   !IS_WEAPON_BOW(w), a guard that only makes sense if a bow can pass it.
// - The cleaver and the hatchets are in group_thrown, not group_melee: they
//   are thrown weapons with ammunition of their own (AMMO_HATCHET,
//   AMMO_HATCHET_CLEAVER), so the melee test says no to them.
uint64_t isWeaponAGun(GameCall& call) {
  return classTest(call, isGun);
}

uint64_t isWeaponMeleeWeapon(GameCall& call) {
  return classTest(call, [](WeaponGroup group) { return group == Melee; });
}

uint64_t isWeaponPistol(GameCall& call) {
  return classTest(call, [](WeaponGroup group) { return group == Pistol; });
}

uint64_t isWeaponRevolver(GameCall& call) {
  return classTest(call, [](WeaponGroup group) { return group == Revolver; });
}

uint64_t isWeaponBow(GameCall& call) {
  return classTest(call, [](WeaponGroup group) { return group == Bow; });
}

uint64_t isWeaponRepeater(GameCall& call) {
  return classTest(call, [](WeaponGroup group) { return group == Repeater; });
}

// Sniper rifles are rifles too: the game's scripts write IS_WEAPON_RIFLE(w)
// && !_IS_WEAPON_SNIPER(w) (long_update.c:65365).
uint64_t isWeaponRifle(GameCall& call) {
  return classTest(call, [](WeaponGroup group) { return group == Rifle || group == Sniper; });
}

uint64_t isWeaponShotgun(GameCall& call) {
  return classTest(call, [](WeaponGroup group) { return group == Shotgun; });
}

uint64_t isWeaponSniper(GameCall& call) {
  return classTest(call, [](WeaponGroup group) { return group == Sniper; });
}

uint64_t isPedCarryingWeapon(GameCall& call) {
  const std::string_view name = call.weapon(1);
  const Ped* ped = call.ped();
  if (ped == nullptr) {
    return 0;
  }
  if (auto forced = call.world().forced().carries(ped->handle, name)) {
    return *forced;
  }
  return !name.empty() && ped->carries(name) ? 1 : 0;
}

uint64_t isPedArmed(GameCall& call) {
  const Ped* ped = call.ped();
  if (ped == nullptr) {
    return 0;
  }
  if (auto forced = call.world().forced().armed.find(ped->handle);
      forced != call.world().forced().armed.end()) {
    return forced->second;
  }
  for (const std::string& carried : ped->carried) {
    const GameWeapon* weapon = findWeapon(gameNameHash(carried));
    if (weapon && (armedTypeBits(weapon->group) & static_cast<uint32_t>(call.number(1))) != 0) {
      return 1;
    }
  }
  return 0;
}

// Names are checked even for a handle that names no ped any more; a name the
// game does not have changes nothing. The game gives other peds their
// ammunition with the weapon: ammoCount rounds of its plain type (the first
// weapon-ammo.tsv lists), or for a thrown weapon that many to throw. A
// negative count (the scripts pass -1 at 163 sites, meaning unknown) gives
// none. Forced into the hand at the main hand (attach point 0), the weapon
// is in hand at once; into a holster, or into the off hand, it leaves what
// is in hand as it was.
uint64_t giveWeaponToPed(GameCall& call) {
  const GameWeapon* known = call.gameWeapon(1);
  Ped* ped = call.ped();
  if (ped && known) {
    const std::string_view weapon = known->name;
    const int32_t attachPoint = call.number(5);
    ped->carry(weapon);
    ped->held[attachPoint] = weapon;
    if (call.flag(3) && attachPoint == 0) {
      ped->currentWeapon = weapon;
      ped->inHandFrom = call.caller();
    }
    if (call.byPlugin()) {
      ped->record.granted.emplace_back(weapon);
      (attachPoint == 1 ? ped->record.offHandWeapon : ped->record.mainWeapon) = weapon;
    }
    const auto rounds = static_cast<uint32_t>(std::max(call.number(2), 0));
    if (known->group == Thrown) {
      ped->record.thrownInHand[std::string(weapon)] += rounds;
    } else if (const std::string_view plain = plainAmmo(weapon); !plain.empty()) {
      ped->record.pouch[std::string(plain)] += rounds;
      ped->record.roundsFrom[std::string(plain)] = call.native();
    }
  }
  return 0;
}

uint64_t setCurrentPedWeapon(GameCall& call) {
  const std::string_view weapon = call.weapon(1);
  Ped* ped = call.ped();
  if (ped && !weapon.empty() && ped->carries(weapon)) {
    ped->currentWeapon = weapon;
    ped->held[call.number(3)] = weapon;
    ped->inHandFrom = call.caller();
  }
  return 0;
}

uint64_t hasPedGotWeapon(GameCall& call) {
  const std::string_view weapon = call.weapon(1);
  const Ped* ped = call.ped();
  return ped && !weapon.empty() && ped->carries(weapon) ? 1 : 0;
}

// The weapon at the attach point, the main hand's being the one in hand,
// written into the script's variable as its hash; WEAPON_UNARMED's for none.
uint64_t getCurrentPedWeapon(GameCall& call) {
  const Ped* ped = call.ped();
  std::string_view weapon;
  if (ped != nullptr) {
    const int32_t attachPoint = call.number(3);
    auto held = ped->held.find(attachPoint);
    weapon = attachPoint == 0          ? std::string_view(ped->currentWeapon)
             : held != ped->held.end() ? std::string_view(held->second)
                                       : std::string_view();
  }
  *static_cast<uint64_t*>(call.address(1)) =
      gameNameHash(weapon.empty() ? std::string_view("WEAPON_UNARMED") : weapon);
  return weapon.empty() ? 0 : 1;
}

// Every weapon goes, the one in hand with them; the pouch stays.
uint64_t removeAllPedWeapons(GameCall& call) {
  if (Ped* ped = call.ped()) {
    ped->carried.clear();
    ped->held.clear();
    ped->currentWeapon.clear();
    ped->inHandFrom = call.caller();
  }
  return 0;
}

// A collection's weapons go into the holsters: what is in hand stays.
uint64_t giveWeaponCollectionToPed(GameCall& call) {
  Ped* ped = call.ped();
  const PedModel* model = findCollectionModel(call.hash(1));
  if (ped && model) {
    for (const std::string_view weapon : model->collectionWeapons) {
      ped->carry(weapon);
    }
  }
  return 0;
}

// Takes a model's hash; 0 for a model without one, or no model.
uint64_t getDefaultPedWeaponCollection(GameCall& call) {
  const PedModel* model = findPedModel(call.hash(0));
  return model && !model->defaultCollection.empty() ? gameNameHash(model->defaultCollection) : 0;
}

// The ped lets go of what it holds at that attach point, which leaves its
// inventory.
uint64_t makePedDropWeapon(GameCall& call) {
  Ped* ped = call.ped();
  if (ped == nullptr) {
    return 0;
  }
  const int32_t attachPoint = call.number(2);
  if (call.byPlugin()) {
    ped->record.dropAttachPoints.push_back(attachPoint);
  }
  auto held = ped->held.find(attachPoint);
  if (held == ped->held.end()) {
    return 0;
  }
  auto carried = std::find(ped->carried.begin(), ped->carried.end(), held->second);
  if (carried != ped->carried.end()) {
    ped->carried.erase(carried);
  }
  if (attachPoint == 0 && ped->currentWeapon == held->second) {
    ped->currentWeapon.clear();
    ped->inHandFrom = call.caller();
  }
  ped->record.dropped.push_back(std::move(held->second));
  ped->held.erase(held);
  return 0;
}

uint64_t setAllowDualWield(GameCall& call) {
  if (Ped* ped = call.ped()) {
    ped->record.dualWieldAllowed = call.flag(1);
  }
  return 0;
}

}  // namespace sim::rules
