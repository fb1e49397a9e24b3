// The game's side of the native call protocol: it takes the calls the
// plug-in makes through the host, answers them from the world, applies their
// effects to the world, and keeps a trace of every call.
//
// A native the simulator does not know, one called with the wrong number of
// arguments or with a 32-bit argument that is not zero-extended (a crash in
// the real game), is recorded, marks the run as failed and raises
// BadNativeCall into the script. So does a weapon or ammunition hash the
// game has no weapon or ammunition for.
//
// Called on the script's thread while the host waits, and read by the host
// between ticks; the host's turn-taking orders the two.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sim/world.h"

namespace sim {

// The natives the simulator knows, by their hashes.
namespace natives {
inline constexpr uint64_t kNameHash = 0xfd340785adf8cfb7;
inline constexpr uint64_t kSetObjectiveText = 0xfa233f8fe190514c;
inline constexpr uint64_t kPrintObjective = 0xe9990552dec71600;
inline constexpr uint64_t kClearObjective = 0xa3108d6981a5cadb;
inline constexpr uint64_t kClearObjectiveShown = 0xdff0d417277b41f8;
inline constexpr uint64_t kPlayerPed = 0x096275889b8e0ee0;
inline constexpr uint64_t kNearbyPeds = 0x23f8f5fc7e8c4a6b;
inline constexpr uint64_t kIsPlayer = 0x12534c348c6cb68b;
inline constexpr uint64_t kRelationshipGroup = 0x3cc4a718c258bdd0;
inline constexpr uint64_t kReinforceFirst = 0xf5f6378c4f3419d3;
inline constexpr uint64_t kReinforceSecond = 0x5ba652a0cd14df2f;
inline constexpr uint64_t kIsHuman = 0xb980061da992779d;
inline constexpr uint64_t kHasWeapon = 0xf29a186ed428b552;
inline constexpr uint64_t kIsArmed = 0xcb690f680a3ea971;
inline constexpr uint64_t kAttachPoint = 0xcef4c65de502d367;
inline constexpr uint64_t kPerWeapon = 0x3b7b7908b7adfb4b;
inline constexpr uint64_t kIsGun = 0x705be297eebdb95d;
inline constexpr uint64_t kIsMelee = 0x959383dcd42040da;
inline constexpr uint64_t kIsPistol = 0xddc64f5e31eedab6;
inline constexpr uint64_t kIsRevolver = 0xc212f1d05a8232bb;
inline constexpr uint64_t kIsBow = 0xc4dec3ca8c365a5d;
inline constexpr uint64_t kIsRepeater = 0xddb2578e95ef7138;
inline constexpr uint64_t kIsRifle = 0x0a82317b7ebfc420;
inline constexpr uint64_t kIsShotgun = 0xc75386174ece95d5;
inline constexpr uint64_t kIsSecondRifle = 0x6ad66548840472e5;
inline constexpr uint64_t kGrantWeapon = 0x5e3bddbcb83f3d84;
inline constexpr uint64_t kEquipWeapon = 0xadf692b254977c0c;
inline constexpr uint64_t kAllowDualWield = 0x83b8d50eb9446bba;
inline constexpr uint64_t kSetWeaponAmmoType = 0x23fb9faca28779c1;
inline constexpr uint64_t kAddAmmo = 0x106a811c6d3035f3;
inline constexpr uint64_t kSetAmmo = 0x5fd1e1f011e76d7e;
inline constexpr uint64_t kUseAmmoType = 0xcc9c4393523833e2;
inline constexpr uint64_t kFinishRearm = 0x9f7794730795e019;
}  // namespace natives

// One call as the game saw it. text holds the string an address argument
// pointed to, for the natives that take a name or a message.
struct NativeCall {
  uint64_t hash = 0;
  std::vector<uint64_t> args;
  std::string text;

  bool operator==(const NativeCall&) const = default;
};

// A readable name for a known native, or its hash in hex.
std::string nativeName(uint64_t hash);
// Whether the native's first argument is the address of a text.
bool takesText(uint64_t hash);
// One line: name(arg, arg, ...) with the text argument quoted.
std::string describe(const NativeCall& call);

// True while the game handles a native call on this thread: lets a test
// tell the plug-in's own allocations from the game's.
bool insideGameCall();

struct BadNativeCall : std::logic_error {
  using std::logic_error::logic_error;
};

class Game {
 public:
  // The three steps of the protocol, in the order the host receives them.
  void nativeInit(uint64_t hash);
  void nativePush64(uint64_t value);
  uint64_t* nativeCall();

  World& world() { return world_; }
  const World& world() const { return world_; }

  const std::vector<NativeCall>& trace() const { return trace_; }
  void clearTrace() { trace_.clear(); }
  // Off in benchmarks, so that only the plug-in's own work is measured.
  void setTraceRecording(bool on) { recordTrace_ = on; }
  uint64_t callCount() const { return callCount_; }

  // Messages shown to the player, oldest first.
  const std::vector<std::string>& screenMessages() const { return screenMessages_; }

  // The first protocol or dispatch fault of the run, or empty.
  const std::string& failure() const { return failure_; }

 private:
  // Empty when the call is well formed, else what is wrong with it.
  std::string checkForm(const NativeCall& call) const;
  uint64_t dispatch(const NativeCall& call, std::string_view text);
  uint64_t census(const NativeCall& call);
  uint64_t classTest(uint64_t test, uint32_t weapon) const;
  uint64_t hasWeapon(int32_t ped, uint32_t weapon);
  uint64_t isArmed(int32_t ped, uint32_t mask);
  void applyToPed(const NativeCall& call);
  std::string_view knownWeapon(uint64_t hash);
  std::string_view knownAmmo(uint64_t hash);
  [[noreturn]] void reject(const std::string& what);
  void fail(const std::string& what);

  NativeCall pending_;
  bool callOpen_ = false;
  uint64_t result_ = 0;
  bool recordTrace_ = true;
  uint64_t callCount_ = 0;
  std::vector<NativeCall> trace_;
  World world_;
  std::string objectiveText_;
  std::vector<std::string> screenMessages_;
  std::string failure_;
};

}  // namespace sim
