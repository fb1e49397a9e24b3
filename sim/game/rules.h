// The game's rules: for each native, what it answers and what it does to the
// world, as the real game does. One function per native, named after it and
// given in its row of the natives table (sim/game/native_table.h), grouped by what it
// touches. Where the published data leaves the game's behaviour open, the
// choice is written beside the rule. A call whose ped lies dead reaches its
// rule only if the table's corpse column lets it (sim/game/game.cpp).
//
// Called by the game on the script's thread, one call at a time.
#pragma once

#include <cstdint>

namespace sim {

class GameCall;

// What a native answers; the low 32 bits are what the plug-in reads.
using Rule = uint64_t (*)(GameCall& call);

namespace rules {

// The texts: the name hash and the objective line (rules_text.cpp).
uint64_t getHashKey(GameCall& call);
uint64_t uilogSetCachedObjective(GameCall& call);
uint64_t uilogPrintCachedObjective(GameCall& call);
uint64_t uilogClearHasDisplayedCachedObjective(GameCall& call);
uint64_t uilogClearCachedObjective(GameCall& call);

// The census: the player's ped, the peds near it, whether an entity still
// exists, whether a mission runs (rules_census.cpp).
uint64_t playerPedId(GameCall& call);
uint64_t getPedNearbyPeds(GameCall& call);
uint64_t doesEntityExist(GameCall& call);
uint64_t getMissionFlag(GameCall& call);
uint64_t setMissionFlag(GameCall& call);

// The ped: who it is, whether it lives, its health and armour, how it
// fights (rules_ped.cpp).
uint64_t isPedAPlayer(GameCall& call);
uint64_t isEntityDead(GameCall& call);
uint64_t isEntityAMissionEntity(GameCall& call);
uint64_t setEntityAsMissionEntity(GameCall& call);
uint64_t getEntityModel(GameCall& call);
uint64_t isThisModelAHorse(GameCall& call);
uint64_t isPedHuman(GameCall& call);
uint64_t getPedRelationshipGroupHash(GameCall& call);
uint64_t getDefaultRelationshipGroupHash(GameCall& call);
uint64_t setPedMaxHealth(GameCall& call);
uint64_t setEntityHealth(GameCall& call);
uint64_t addArmourToPed(GameCall& call);
uint64_t setPedCombatAttributes(GameCall& call);

// Weapons: the class tests, what a ped carries and holds (rules_weapons.cpp).
uint64_t isWeaponAGun(GameCall& call);
uint64_t isWeaponMeleeWeapon(GameCall& call);
uint64_t isWeaponPistol(GameCall& call);
uint64_t isWeaponRevolver(GameCall& call);
uint64_t isWeaponBow(GameCall& call);
uint64_t isWeaponRepeater(GameCall& call);
uint64_t isWeaponRifle(GameCall& call);
uint64_t isWeaponShotgun(GameCall& call);
uint64_t isWeaponSniper(GameCall& call);
uint64_t isPedCarryingWeapon(GameCall& call);
uint64_t isPedArmed(GameCall& call);
uint64_t giveWeaponToPed(GameCall& call);
uint64_t setCurrentPedWeapon(GameCall& call);
uint64_t hasPedGotWeapon(GameCall& call);
uint64_t getCurrentPedWeapon(GameCall& call);
uint64_t removeAllPedWeapons(GameCall& call);
uint64_t giveWeaponCollectionToPed(GameCall& call);
uint64_t getDefaultPedWeaponCollection(GameCall& call);
uint64_t makePedDropWeapon(GameCall& call);
uint64_t setAllowDualWield(GameCall& call);

// Ammunition: the pouch, and the type each weapon fires (rules_ammo.cpp).
uint64_t enableAmmoTypeForPed(GameCall& call);
uint64_t disableAmmoTypeForPed(GameCall& call);
uint64_t enableAmmoTypeForPedWeapon(GameCall& call);
uint64_t setAmmoTypeForPedWeapon(GameCall& call);
uint64_t addAmmoToPedByType(GameCall& call);
uint64_t setPedAmmoByType(GameCall& call);

}  // namespace rules

}  // namespace sim
