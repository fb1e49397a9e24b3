/*
 * Implements the game's side of the native call protocol. nativeInit opens a pending call,
 * nativePush64 appends 64-bit arguments, and nativeCall checks the call's form against
 * kKnownNatives, traces it and dispatches it. Questions are answered from the World; every other
 * known native falls to applyToPed, which changes the ped and checks weapon and ammunition hashes.
 * A malformed call or an unknown hash is kept as the run's first failure and thrown as
 * BadNativeCall. A thread-local flag marks the time spent inside nativeCall.
 */
#include "sim/game.h"

#include <algorithm>
#include <cstdio>

#include "sim/name_hash.h"
#include "sim/weapon_table.h"

namespace sim {

namespace {

// Text is a NUL-terminated string read into the call's text; Buffer is memory the game writes
// into.
enum class Address { None, Text, Buffer };

struct KnownNative {
  uint64_t hash;
  const char* name;
  size_t arity;         // number of arguments the game reads
  Address addressKind;  // what the address argument points to, if there is one
  size_t addressArg;    // its position; every other argument is a 32-bit value
};

using namespace natives;
// Any hash missing from this table is an unknown native. Arity must match exactly, and only the
// listed address slot may hold a value above 32 bits.
constexpr KnownNative kKnownNatives[] = {
    {kNameHash, "name_hash", 1, Address::Text, 0},
    {kSetObjectiveText, "objective_set_text", 1, Address::Text, 0},
    {kPrintObjective, "objective_print", 0, Address::None, 0},
    {kClearObjective, "objective_clear", 0, Address::None, 0},
    {kClearObjectiveShown, "objective_clear_shown", 0, Address::None, 0},
    {kPlayerPed, "player_ped", 0, Address::None, 0},
    {kNearbyPeds, "nearby_peds", 4, Address::Buffer, 1},
    {kIsPlayer, "is_player", 1, Address::None, 0},
    {kRelationshipGroup, "relationship_group", 1, Address::None, 0},
    {kReinforceFirst, "reinforce_first", 2, Address::None, 0},
    {kReinforceSecond, "reinforce_second", 2, Address::None, 0},
    {kIsHuman, "is_human", 1, Address::None, 0},
    {kHasWeapon, "has_weapon", 2, Address::None, 0},
    {kIsArmed, "is_armed", 2, Address::None, 0},
    {kAttachPoint, "attach_point", 5, Address::None, 0},
    {kPerWeapon, "per_weapon", 2, Address::None, 0},
    {kIsGun, "is_gun", 1, Address::None, 0},
    {kIsMelee, "is_melee", 1, Address::None, 0},
    {kIsPistol, "is_pistol", 1, Address::None, 0},
    {kIsRevolver, "is_revolver", 1, Address::None, 0},
    {kIsBow, "is_bow", 1, Address::None, 0},
    {kIsRepeater, "is_repeater", 1, Address::None, 0},
    {kIsRifle, "is_rifle", 1, Address::None, 0},
    {kIsShotgun, "is_shotgun", 1, Address::None, 0},
    {kIsSecondRifle, "is_second_rifle", 1, Address::None, 0},
    {kGrantWeapon, "grant_weapon", 13, Address::None, 0},
    {kEquipWeapon, "equip_weapon", 6, Address::None, 0},
    {kAllowDualWield, "allow_dual_wield", 2, Address::None, 0},
    {kSetWeaponAmmoType, "set_weapon_ammo_type", 3, Address::None, 0},
    {kAddAmmo, "add_ammo", 4, Address::None, 0},
    {kSetAmmo, "set_ammo", 3, Address::None, 0},
    {kUseAmmoType, "use_ammo_type", 3, Address::None, 0},
    {kFinishRearm, "finish_rearm", 3, Address::None, 0},
};

// A linear scan that returns the first match, or null when the hash is not in the table.
const KnownNative* findNative(uint64_t hash) {
  for (const KnownNative& known : kKnownNatives) {
    if (known.hash == hash) {
      return &known;
    }
  }
  return nullptr;
}

bool isAddress(const KnownNative& known, size_t position) {
  return known.addressKind != Address::None && known.addressArg == position;
}

// Zero-pads to at least digits hex digits: hex(255, 4) gives 0x00ff, and a digits of 1 adds no
// padding.
std::string hex(uint64_t value, int digits) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "0x%0*llx", digits, static_cast<unsigned long long>(value));
  return buffer;
}

// Returns the ped's count for this ammunition, inserting 0 first when it is missing, so both +=
// and = work on a new kind.
uint32_t& ammoAmount(Ped& ped, std::string_view ammo) {
  auto found = ped.ammo.find(ammo);
  return found != ped.ammo.end() ? found->second : ped.ammo.emplace(ammo, 0).first->second;
}

thread_local bool handlingCall = false;

// Set while the guard lives, so the flag is cleared on every exit from nativeCall, the
// BadNativeCall throw included.
struct HandlingCall {
  HandlingCall() { handlingCall = true; }
  ~HandlingCall() { handlingCall = false; }
};

// Reads the low 32 bits as signed, so a handle pushed as 0xffffffff reads as -1.
int32_t asInt(uint64_t arg) {
  return static_cast<int32_t>(static_cast<uint32_t>(arg));
}
uint32_t asHash(uint64_t arg) {
  return static_cast<uint32_t>(arg);
}

}  // namespace

bool insideGameCall() {
  return handlingCall;
}

std::string nativeName(uint64_t hash) {
  const KnownNative* known = findNative(hash);
  return known ? known->name : hex(hash, 16);
}

bool takesText(uint64_t hash) {
  const KnownNative* known = findNative(hash);
  return known && known->addressKind == Address::Text;
}

// A text native shows its first argument as the quoted text instead of an address; every other
// argument is shown in hex with no padding. pending_.text is never filled, so a description of the
// pending call shows empty quotes.
std::string describe(const NativeCall& call) {
  std::string line = nativeName(call.hash) + "(";
  const bool text = takesText(call.hash);
  for (size_t i = 0; i < call.args.size(); ++i) {
    if (i > 0) {
      line += ", ";
    }
    line += (i == 0 && text) ? "\"" + call.text + "\"" : hex(call.args[i], 1);
  }
  return line + ")";
}

// Opening a call while one is open marks the run as failed, but still replaces the pending call
// and drops its arguments.
void Game::nativeInit(uint64_t hash) {
  if (callOpen_) {
    fail("nativeInit(" + hex(hash, 16) + ") inside the open call " + describe(pending_));
  }
  pending_.hash = hash;
  pending_.args.clear();
  callOpen_ = true;
}

void Game::nativePush64(uint64_t value) {
  if (!callOpen_) {
    fail("nativePush64 outside a call");
  }
  pending_.args.push_back(value);
}

uint64_t* Game::nativeCall() {
  const HandlingCall handling;
  if (!callOpen_) {
    fail("nativeCall without nativeInit");
  }
  // The call is closed and counted before it is checked, so a rejected call still counts and does
  // not leave the protocol open.
  callOpen_ = false;
  ++callCount_;
  const std::string fault = checkForm(pending_);
  std::string_view text;
  if (fault.empty() && takesText(pending_.hash)) {
    // The address is read as a string only after the form check has passed.
    text = reinterpret_cast<const char*>(pending_.args[0]);
  }
  // A faulty call is traced even while recording is off, so the failing call can still be found.
  if (recordTrace_ || !fault.empty()) {
    trace_.push_back(pending_);
    trace_.back().text = text;
  }
  if (!fault.empty()) {
    reject(fault);
  }
  // result_ is a member, so the returned pointer stays valid until the next call.
  result_ = dispatch(pending_, text);
  return &result_;
}

// The checks run in order: known hash, exact argument count, then every argument except the
// address fitting in 32 bits. The first problem is reported. Example: -1 pushed sign-extended as
// 0xffffffffffffffff fails, while 0xffffffff passes.
std::string Game::checkForm(const NativeCall& call) const {
  const KnownNative* known = findNative(call.hash);
  if (known == nullptr) {
    return "unknown native " + describe(call);
  }
  if (known->arity != call.args.size()) {
    return "wrong argument count for " + describe(call);
  }
  for (size_t i = 0; i < call.args.size(); ++i) {
    if (!isAddress(*known, i) && call.args[i] > 0xffffffffu) {
      return "argument " + std::to_string(i + 1) + " not zero-extended in " + describe(call);
    }
  }
  return {};
}

uint64_t Game::dispatch(const NativeCall& call, std::string_view text) {
  const auto& args = call.args;
  switch (call.hash) {
    case kNameHash:
      return gameNameHash(text);
    case kSetObjectiveText:
      objectiveText_ = text;
      return 0;
    case kPrintObjective:
      screenMessages_.push_back(objectiveText_);
      return 0;
    case kClearObjective:
      objectiveText_.clear();
      return 0;
    case kClearObjectiveShown:
      return 0;
    case kPlayerPed:
      // The cast zero-extends a negative handle into the 64-bit result.
      return static_cast<uint32_t>(world_.playerPed());
    case kNearbyPeds:
      return census(call);
    case kIsPlayer: {
      const Ped* ped = world_.findPed(asInt(args[0]));
      // The player's handle answers yes even when the world holds no ped record for it.
      return asInt(args[0]) == world_.playerPed() || (ped && ped->isPlayer) ? 1 : 0;
    }
    case kRelationshipGroup: {
      const Ped* ped = world_.findPed(asInt(args[0]));
      return ped ? gameNameHash(ped->group) : 0;
    }
    case kIsHuman: {
      const Ped* ped = world_.findPed(asInt(args[0]));
      return ped && ped->human ? 1 : 0;
    }
    case kHasWeapon:
      return hasWeapon(asInt(args[0]), asHash(args[1]));
    case kIsArmed:
      return isArmed(asInt(args[0]), asHash(args[1]));
    case kIsGun:
    case kIsMelee:
    case kIsPistol:
    case kIsRevolver:
    case kIsBow:
    case kIsRepeater:
    case kIsRifle:
    case kIsShotgun:
    case kIsSecondRifle:
      return classTest(call.hash, asHash(args[0]));
    default:
      applyToPed(call);
      return 0;
  }
}

// The game fills a script array: 8-byte slots, the first holding how many
// entries fit; it writes at most that many and reports all it found.
uint64_t Game::census(const NativeCall& call) {
  auto* slots = reinterpret_cast<int32_t*>(call.args[1]);
  // A negative capacity counts as zero, so nothing is written.
  const int64_t capacity = std::max(slots[0], 0);
  const auto& nearby = world_.nearby();
  const size_t written =
      static_cast<size_t>(std::min<int64_t>(capacity, static_cast<int64_t>(nearby.size())));
  for (size_t i = 0; i < written; ++i) {
    // Entry i takes the two 32-bit halves of 8-byte slot i+1: the handle in the low half, its sign
    // extension in the high half.
    slots[2 + 2 * i] = nearby[i];
    slots[3 + 2 * i] = nearby[i] < 0 ? -1 : 0;
  }
  // Returns the world's forced count when it has one, otherwise everyone nearby; either can be
  // more than was written.
  return static_cast<uint32_t>(world_.censusCount().value_or(static_cast<int32_t>(nearby.size())));
}

uint64_t Game::classTest(uint64_t test, uint32_t weapon) const {
  const std::string_view name = weaponName(weapon);
  // A world override wins over the weapon table, even for a hash with no name.
  if (auto forced = world_.classTestOverride(test, name)) {
    return *forced;
  }
  return !name.empty() && classTestAccepts(test, weaponClass(name)) ? 1 : 0;
}

uint64_t Game::hasWeapon(int32_t handle, uint32_t weapon) {
  const Ped* ped = world_.findPed(handle);
  if (ped == nullptr) {
    return 0;
  }
  const std::string_view name = weaponName(weapon);
  // A forced answer for this ped, looked up by weapon name, wins over what the ped carries.
  if (auto forced = ped->hasWeaponAnswers.find(name); forced != ped->hasWeaponAnswers.end()) {
    return forced->second;
  }
  return std::find(ped->carried.begin(), ped->carried.end(), name) != ped->carried.end() ? 1 : 0;
}

uint64_t Game::isArmed(int32_t handle, uint32_t mask) {
  const Ped* ped = world_.findPed(handle);
  if (ped == nullptr) {
    return 0;
  }
  // A forced answer ignores the mask; otherwise any carried weapon whose class bits meet the mask
  // counts as armed.
  if (ped->armedAnswer) {
    return *ped->armedAnswer;
  }
  for (const std::string& weapon : ped->carried) {
    if ((armedTypeBits(weaponClass(weapon)) & mask) != 0) {
      return 1;
    }
  }
  return 0;
}

void Game::applyToPed(const NativeCall& call) {
  const auto& args = call.args;
  Ped* ped = world_.findPed(asInt(args[0]));
  // The names are checked even for a handle that names no ped any more.
  switch (call.hash) {
    case kReinforceFirst:
      if (ped)
        ped->maxHealth = asHash(args[1]);
      break;
    case kReinforceSecond:
      if (ped)
        ped->health = asHash(args[1]);
      break;
    case kAttachPoint:
      if (ped)
        ped->attachPointCalls.push_back(asInt(args[2]));
      break;
    case kPerWeapon:
      // Only checks the weapon hash; the call changes nothing.
      knownWeapon(args[1]);
      break;
    case kGrantWeapon: {
      const std::string_view weapon = knownWeapon(args[1]);
      if (!ped)
        break;
      // A sixth argument of 1 fills the off-hand slot; any other value fills the main slot.
      ped->granted.emplace_back(weapon);
      (asInt(args[5]) == 1 ? ped->offHandWeapon : ped->mainWeapon) = weapon;
      break;
    }
    case kEquipWeapon: {
      const std::string_view weapon = knownWeapon(args[1]);
      if (ped)
        ped->currentWeapon = weapon;
      break;
    }
    case kAllowDualWield:
      if (ped)
        ped->dualWieldAllowed = args[1] != 0;
      break;
    case kSetWeaponAmmoType:
    case kUseAmmoType: {
      knownWeapon(args[1]);
      // Both natives set the ped's single ammoType, after both hashes are checked.
      const std::string_view ammo = knownAmmo(args[2]);
      if (ped)
        ped->ammoType = ammo;
      break;
    }
    case kAddAmmo: {
      const std::string_view ammo = knownAmmo(args[1]);
      if (ped)
        ammoAmount(*ped, ammo) += asHash(args[2]);
      break;
    }
    case kSetAmmo: {
      const std::string_view ammo = knownAmmo(args[1]);
      if (ped)
        ammoAmount(*ped, ammo) = asHash(args[2]);
      break;
    }
    case kFinishRearm:
      if (ped)
        ++ped->rearmsFinished;
      break;
    default:
      break;
  }
}

// An empty name means the game has no such weapon. The throw leaves the caller's switch before the
// effect is applied.
std::string_view Game::knownWeapon(uint64_t hash) {
  const std::string_view name = weaponName(asHash(hash));
  if (name.empty()) {
    reject("the game has no weapon " + hex(hash, 8) + " in " + describe(pending_));
  }
  return name;
}

std::string_view Game::knownAmmo(uint64_t hash) {
  if (!isKnownAmmo(asHash(hash))) {
    reject("the game has no ammunition " + hex(hash, 8) + " in " + describe(pending_));
  }
  return ammoName(asHash(hash));
}

// Records the failure before throwing, so failure() names it even if the script catches the
// exception.
void Game::reject(const std::string& what) {
  fail(what);
  throw BadNativeCall(what);
}

// Only the first fault is kept; later ones are dropped.
void Game::fail(const std::string& what) {
  if (failure_.empty()) {
    failure_ = what;
  }
}

}  // namespace sim
