// The plug-in's natives are the game's: each constant of host/natives.h is
// the hash of the native of the same name in the simulator's table, checked
// when this file compiles. A constant whose hash and name part ways does not
// build.
#include <gtest/gtest.h>

#include "host/natives.h"
#include "sim/game/name_hash.h"
#include "sim/game/natives.h"

namespace {

// Every check here is a static_assert, so a constant whose hash differs from its name's stops the
// build instead of failing a test; sim::nativeHash has to be usable in a constant expression.
static_assert(native::kGetHashKey == sim::nativeHash("MISC::GET_HASH_KEY"));
// The game's name after the namespace may begin with an underscore, as here, while the constant's
// name does not; only the hashes are compared, never the spelling.
static_assert(native::kUilogSetCachedObjective ==
              sim::nativeHash("UILOG::_UILOG_SET_CACHED_OBJECTIVE"));
static_assert(native::kUilogPrintCachedObjective ==
              sim::nativeHash("UILOG::_UILOG_PRINT_CACHED_OBJECTIVE"));
static_assert(native::kUilogClearHasDisplayedCachedObjective ==
              sim::nativeHash("UILOG::_UILOG_CLEAR_HAS_DISPLAYED_CACHED_OBJECTIVE"));
static_assert(native::kUilogClearCachedObjective ==
              sim::nativeHash("UILOG::_UILOG_CLEAR_CACHED_OBJECTIVE"));
static_assert(native::kPlayerPedId == sim::nativeHash("PLAYER::PLAYER_PED_ID"));
static_assert(native::kGetPedNearbyPeds == sim::nativeHash("PED::GET_PED_NEARBY_PEDS"));
static_assert(native::kDoesEntityExist == sim::nativeHash("ENTITY::DOES_ENTITY_EXIST"));
// IS_PED_A_PLAYER and IS_ENTITY_DEAD are the first two calls the rearm-pass traces expect for each
// newly listed ped.
static_assert(native::kIsPedAPlayer == sim::nativeHash("PED::IS_PED_A_PLAYER"));
static_assert(native::kIsEntityDead == sim::nativeHash("ENTITY::IS_ENTITY_DEAD"));
// The rearm-pass traces ask this group query once or twice for a living ped, before the health and
// armour setters below.
static_assert(native::kGetPedRelationshipGroupHash ==
              sim::nativeHash("PED::GET_PED_RELATIONSHIP_GROUP_HASH"));
static_assert(native::kSetPedMaxHealth == sim::nativeHash("PED::SET_PED_MAX_HEALTH"));
static_assert(native::kSetEntityHealth == sim::nativeHash("ENTITY::SET_ENTITY_HEALTH"));
static_assert(native::kAddArmourToPed == sim::nativeHash("PED::ADD_ARMOUR_TO_PED"));
static_assert(native::kIsPedHuman == sim::nativeHash("PED::IS_PED_HUMAN"));
static_assert(native::kIsPedCarryingWeapon == sim::nativeHash("WEAPON::IS_PED_CARRYING_WEAPON"));
static_assert(native::kIsPedArmed == sim::nativeHash("WEAPON::IS_PED_ARMED"));
static_assert(native::kMakePedDropWeapon == sim::nativeHash("WEAPON::MAKE_PED_DROP_WEAPON"));
static_assert(native::kEnableAmmoTypeForPed ==
              sim::nativeHash("WEAPON::_ENABLE_AMMO_TYPE_FOR_PED"));
static_assert(native::kIsWeaponAGun == sim::nativeHash("WEAPON::IS_WEAPON_A_GUN"));
static_assert(native::kIsWeaponMeleeWeapon == sim::nativeHash("WEAPON::IS_WEAPON_MELEE_WEAPON"));
static_assert(native::kIsWeaponPistol == sim::nativeHash("WEAPON::IS_WEAPON_PISTOL"));
static_assert(native::kIsWeaponRevolver == sim::nativeHash("WEAPON::IS_WEAPON_REVOLVER"));
static_assert(native::kIsWeaponBow == sim::nativeHash("WEAPON::IS_WEAPON_BOW"));
static_assert(native::kIsWeaponRepeater == sim::nativeHash("WEAPON::IS_WEAPON_REPEATER"));
static_assert(native::kIsWeaponRifle == sim::nativeHash("WEAPON::IS_WEAPON_RIFLE"));
static_assert(native::kIsWeaponShotgun == sim::nativeHash("WEAPON::IS_WEAPON_SHOTGUN"));
static_assert(native::kIsWeaponSniper == sim::nativeHash("WEAPON::_IS_WEAPON_SNIPER"));
// From here on the calls give weapons and set up ammunition. The rearm-pass tests check their
// effects on the simulated ped, such as the weapons granted and the ammunition type asked, rather
// than the calls themselves.
static_assert(native::kGiveWeaponToPed == sim::nativeHash("WEAPON::GIVE_WEAPON_TO_PED"));
static_assert(native::kSetCurrentPedWeapon == sim::nativeHash("WEAPON::SET_CURRENT_PED_WEAPON"));
static_assert(native::kSetAllowDualWield == sim::nativeHash("WEAPON::_SET_ALLOW_DUAL_WIELD"));
static_assert(native::kEnableAmmoTypeForPedWeapon ==
              sim::nativeHash("WEAPON::_ENABLE_AMMO_TYPE_FOR_PED_WEAPON"));
static_assert(native::kAddAmmoToPedByType == sim::nativeHash("WEAPON::_ADD_AMMO_TO_PED_BY_TYPE"));
static_assert(native::kSetPedAmmoByType == sim::nativeHash("WEAPON::SET_PED_AMMO_BY_TYPE"));
static_assert(native::kSetAmmoTypeForPedWeapon ==
              sim::nativeHash("WEAPON::_SET_AMMO_TYPE_FOR_PED_WEAPON"));
static_assert(native::kSetPedCombatAttributes == sim::nativeHash("PED::SET_PED_COMBAT_ATTRIBUTES"));

// The add reason the plug-in passes is the game's hash of its name.
TEST(Natives, TheAddReasonIsTheHashOfItsName) {
  // The add reason is the hash of a name rather than of a native, so it is checked against
  // gameNameHash, and at run time.
  EXPECT_EQ(kAddReasonDebug, sim::gameNameHash("ADD_REASON_DEBUG"));
}

}  // namespace
