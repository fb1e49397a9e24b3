// Weapons: the class tests, and what a ped carries and holds.
#include <algorithm>

#include "sim/game/game_call.h"
#include "sim/game/name_hash.h"
#include "sim/game/native_rows.h"
#include "sim/game/ped_models.h"
#include "sim/game/weapon_table.h"

namespace sim {

namespace {

using enum WeaponGroup;

// A class test answers from what the weapon is, unless a test forced it.
uint64_t classTest(GameCall& call, bool (*accepts)(const GameWeapon&)) {
  const GameWeapon* weapon = call.gameWeapon(0);
  const std::string_view name = weapon ? weapon->name : std::string_view();
  if (auto forced = call.world().forced().classTest(call.native(), name)) {
    return *forced;
  }
  return weapon && accepts(*weapon) ? 1 : 0;
}

// The class test of one group of the weapon table.
template <WeaponGroup kGroup>
uint64_t isOfGroup(GameCall& call) {
  return classTest(call, [](const GameWeapon& weapon) { return weapon.group == kGroup; });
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
static uint64_t isWeaponAGun(GameCall& call) {
  return classTest(call, [](const GameWeapon& weapon) { return isGun(weapon.group); });
}
const NativeRule rows::kIsWeaponAGun{
    isWeaponAGun, "yes for revolvers, pistols, repeaters, rifles, sniper rifles, shotguns and bows",
    "weapons.tsv; choice: bows count as guns, since the game's scripts write IS_WEAPON_A_GUN(w) && "
    "!IS_WEAPON_BOW(w)"};

const NativeRule rows::kIsWeaponMeleeWeapon{
    isOfGroup<Melee>, "yes for the melee group",
    "weapons.tsv; choice: the cleaver and the hatchets are in the thrown group, with ammunition of "
    "their own, so they are thrown weapons"};

const NativeRule rows::kIsWeaponPistol{isOfGroup<Pistol>, "yes for the pistol group",
                                       "weapons.tsv"};

const NativeRule rows::kIsWeaponRevolver{isOfGroup<Revolver>, "yes for the revolver group",
                                         "weapons.tsv"};

const NativeRule rows::kIsWeaponBow{isOfGroup<Bow>, "yes for the bow group", "weapons.tsv"};

const NativeRule rows::kIsWeaponRepeater{isOfGroup<Repeater>, "yes for the repeater group",
                                         "weapons.tsv"};

// Sniper rifles are rifles too: the game's scripts write IS_WEAPON_RIFLE(w)
// && !_IS_WEAPON_SNIPER(w) (long_update.c:65365).
static uint64_t isWeaponRifle(GameCall& call) {
  return classTest(call, [](const GameWeapon& weapon) {
    return weapon.group == Rifle || weapon.group == Sniper;
  });
}
const NativeRule rows::kIsWeaponRifle{isWeaponRifle, "yes for the rifle and sniper rifle groups",
                                      "weapons.tsv; fact 13"};

const NativeRule rows::kIsWeaponShotgun{isOfGroup<Shotgun>, "yes for the shotgun group",
                                        "weapons.tsv"};

const NativeRule rows::kIsWeaponSniper{isOfGroup<Sniper>, "yes for the sniper rifle group",
                                       "weapons.tsv"};

static uint64_t isWeaponTwoHanded(GameCall& call) {
  return classTest(call, isTwoHanded);
}
const NativeRule rows::kIsWeaponTwoHanded{
    isWeaponTwoHanded,
    "yes for the repeaters, rifles, sniper rifles, shotguns, bows and the fishing rod; no for the "
    "sawed-off shotguns",
    "fact 25; weapons.tsv; choice: every weapon of those groups but the sawed-off takes both "
    "hands, the bows with them, since the scene loader asks the bow test first and no script "
    "tells"};

// Every name of the game's weapon table is a weapon, the empty hand with
// them (choice: the scene loader tells WEAPON_UNARMED apart by name).
static uint64_t isWeaponValid(GameCall& call) {
  return classTest(call, [](const GameWeapon&) { return true; });
}
const NativeRule rows::kIsWeaponValid{
    isWeaponValid, "yes for a hash that names a weapon of the game",
    "weapons.tsv; choice: WEAPON_UNARMED is in the game's table, so it is valid; the scripts "
    "compare it by name after the test"};

// The most rounds a ped may carry for a weapon, written into the script's
// variable (a slot of 8 bytes, as GET_CURRENT_PED_WEAPON's): 100 of a gun's
// or bow's ammunition, 10 of a thrown weapon, none otherwise.
static uint64_t getMaxAmmo(GameCall& call) {
  const GameWeapon* weapon = call.gameWeapon(2);
  const int32_t most = weapon == nullptr         ? 0
                       : isGun(weapon->group)    ? 100
                       : weapon->group == Thrown ? 10
                                                 : 0;
  *static_cast<uint64_t*>(call.address(1)) = static_cast<uint32_t>(most);
  return most > 0 ? 1 : 0;
}
const PedNativeRule rows::kGetMaxAmmo{
    getMaxAmmo,
    "writes the most rounds the ped may carry for the weapon into the script's variable: 100 for "
    "a gun or bow, 10 for a thrown weapon, none for anything else; answers whether there are any",
    "fact 24; choice: the game's limits are its weapons' data, not published; 100 is what the "
    "scene loader gives a listed weapon",
    OnCorpse::Answers, kAnsweredAsAlive};

static uint64_t isPedCarryingWeapon(GameCall& call) {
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
const PedNativeRule rows::kIsPedCarryingWeapon{isPedCarryingWeapon,
                                               "yes when the ped carries the weapon", "natives.tsv",
                                               OnCorpse::Answers, kAnsweredAsAlive};

static uint64_t isPedArmed(GameCall& call) {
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
const PedNativeRule rows::kIsPedArmed{
    isPedArmed,
    "yes when something the ped carries, holstered or not, is of a kind the mask asks for: 1 "
    "melee, 2 thrown, 4 guns and bows",
    "fact 15; choice: the bits as the same engine's earlier game documents them, and a holstered "
    "weapon counts, as a player counts a holstered gun as armed",
    OnCorpse::Answers, kAnsweredAsAlive};

// Names are checked even for a handle that names no ped any more; a name the
// game does not have changes nothing. The game gives other peds their
// ammunition with the weapon: ammoCount rounds of its plain type (the first
// weapon-ammo.tsv lists), or for a thrown weapon that many to throw. A
// negative count (the scripts pass -1 at 163 sites, meaning unknown) gives
// none. Forced into the hand at the main hand (attach point 0), the weapon
// is in hand at once; into a holster, or into the off hand, it leaves what
// is in hand as it was.
static uint64_t giveWeaponToPed(GameCall& call) {
  const GameWeapon* known = call.gameWeapon(1);
  Ped* ped = call.ped();
  if (ped && known && known->group != Unarmed) {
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
    return call.hash(1);
  }
  return 0;
}
const PedNativeRule rows::kGiveWeaponToPed{
    giveWeaponToPed,
    "the ped carries the weapon at the attach point, with ammoCount rounds of its plain ammunition "
    "in the pouch, or for a thrown weapon that many in hand; forced into the hand at the main hand "
    "it is in hand at once; answers the weapon's hash, or 0 when nothing was given",
    "fact 3; weapon-ammo.tsv; choice: an off-hand grant needs no dual-wield permission, since the "
    "game's scripts give second revolvers without asking for one; a negative count gives no "
    "rounds; choice: a weapon given into the holster (forceInHolster, fact 19) leaves what is in "
    "hand as it was, and one forced into the main hand is in hand at once, since grays1.c asks for "
    "the lasso as current right after it gives it in hand (fact 19); natives.tsv: the scene "
    "loader keeps the hash the grant answers and equips it",
    OnCorpse::LeavesAsItLies, kLeftAsItLies};

// WEAPON_UNARMED made current puts the weapon in hand away: the hand is
// empty, the weapon still carried (fact 24).
static uint64_t setCurrentPedWeapon(GameCall& call) {
  const GameWeapon* known = call.gameWeapon(1);
  const std::string_view weapon = known ? known->name : std::string_view();
  Ped* ped = call.ped();
  if (ped && known && known->group == Unarmed) {
    ped->currentWeapon.clear();
    ped->held.erase(call.number(3));
    ped->inHandFrom = call.caller();
  } else if (ped && !weapon.empty() && ped->carries(weapon)) {
    ped->currentWeapon = weapon;
    ped->held[call.number(3)] = weapon;
    ped->inHandFrom = call.caller();
  }
  return 0;
}
const PedNativeRule rows::kSetCurrentPedWeapon{
    setCurrentPedWeapon,
    "equips the weapon at the attach point, if the ped carries it; WEAPON_UNARMED empties the "
    "hand and leaves the weapon carried",
    "fact 7; fact 24; choice: a weapon the ped does not carry is not equipped, as a player cannot "
    "draw a gun they do not have",
    OnCorpse::LeavesAsItLies, kLeftAsItLies};

static uint64_t hasPedGotWeapon(GameCall& call) {
  const std::string_view weapon = call.weapon(1);
  const Ped* ped = call.ped();
  return ped && !weapon.empty() && ped->carries(weapon) ? 1 : 0;
}
const PedNativeRule rows::kHasPedGotWeapon{
    hasPedGotWeapon, "yes when the ped carries the weapon, in hand or not", "natives.tsv; fact 19",
    OnCorpse::Answers, kAnsweredAsAlive};

// The weapon at the attach point, the main hand's being the one in hand,
// written into the script's variable as its hash; WEAPON_UNARMED's for none.
static uint64_t getCurrentPedWeapon(GameCall& call) {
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
const PedNativeRule rows::kGetCurrentPedWeapon{
    getCurrentPedWeapon,
    "writes the hash of the weapon at the attach point into the script's variable (at the main "
    "hand, the one in hand; WEAPON_UNARMED's for none) and answers whether there is one",
    "natives.tsv; fact 19; choice: an empty hand reads as WEAPON_UNARMED, which the scripts "
    "compare the answer with",
    OnCorpse::Answers, kAnsweredAsAlive};

// Every weapon goes, the one in hand with them; the pouch stays.
static uint64_t removeAllPedWeapons(GameCall& call) {
  if (Ped* ped = call.ped()) {
    ped->carried.clear();
    ped->held.clear();
    ped->currentWeapon.clear();
    ped->inHandFrom = call.caller();
  }
  return 0;
}
const PedNativeRule rows::kRemoveAllPedWeapons{
    removeAllPedWeapons, "takes every weapon the ped carries, the one in hand with them",
    "natives.tsv; fact 23; choice: the pouch's rounds stay, since no published fact says they go "
    "with the weapons",
    OnCorpse::LeavesAsItLies, kLeftAsItLies};

// A collection's weapons go into the holsters: what is in hand stays.
static uint64_t giveWeaponCollectionToPed(GameCall& call) {
  Ped* ped = call.ped();
  const PedModel* model = findCollectionModel(call.hash(1));
  if (ped && model) {
    for (const std::string_view weapon : model->collectionWeapons) {
      ped->carry(weapon);
    }
  }
  return 0;
}
const PedNativeRule rows::kGiveWeaponCollectionToPed{
    giveWeaponCollectionToPed,
    "the ped carries every weapon of the collection, holstered; what is in hand stays",
    "fact 23; choice: what a collection holds is not published: each of the simulator's holds the "
    "named sidearm and knife its person is known by, and a creation arms a ped with it before any "
    "script draws a weapon, so nothing is put in hand",
    OnCorpse::LeavesAsItLies, kLeftAsItLies};

// Takes a model's hash; 0 for a model without one, or no model.
static uint64_t getDefaultPedWeaponCollection(GameCall& call) {
  const PedModel* model = findPedModel(call.hash(0));
  return model && !model->defaultCollection.empty() ? gameNameHash(model->defaultCollection) : 0;
}
const NativeRule rows::kGetDefaultPedWeaponCollection{
    getDefaultPedWeaponCollection,
    "the default weapon collection of a ped model; 0 for a model without one",
    "fact 23; choice: which model has which collection is the simulator's own table "
    "(sim/game/ped_models.cpp), since the game's data files are not published"};

// The ped lets go of what it holds at that attach point, which leaves its
// inventory.
static uint64_t makePedDropWeapon(GameCall& call) {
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
const PedNativeRule rows::kMakePedDropWeapon{
    makePedDropWeapon,
    "the ped lets go of what it holds at the attach point, which leaves what it carries; a hand "
    "that held it is empty",
    "fact 6; choice: the weapon leaves the inventory and not only the hand, since the ped lets it "
    "fall to the ground and a weapon on the ground is no longer carried",
    OnCorpse::LeavesAsItLies, kLeftAsItLies};

static uint64_t setAllowDualWield(GameCall& call) {
  if (Ped* ped = call.ped()) {
    ped->record.dualWieldAllowed = call.flag(1);
  }
  return 0;
}
const PedNativeRule rows::kSetAllowDualWield{
    setAllowDualWield, "records whether the ped may hold a weapon in each hand",
    "choice: nothing else reads it, since no published fact says what the game does without it",
    OnCorpse::LeavesAsItLies, kLeftAsItLies};

}  // namespace sim
