#include "randomizer/choices.h"

#include <algorithm>
#include <numeric>

#include "config/config_state.h"
#include "randomizer/randomizer_state.h"

namespace {

// The weight each weapon of the pool ends with: the deliverable's entries
// weigh 1 each, a class's line sets the weight of its weapons, and a
// weapon's own line outranks its class's. A weapon named twice in the
// deliverable's pool weighs 2 until a line sets its weight, which then goes
// to its first entry.
struct Weighing {
  const char* weapon;
  int32_t weight;
  bool ownLine = false;
};

std::vector<Weighing> weighPool(const Settings& settings, std::vector<SettingsMistake>& mistakes) {
  std::vector<Weighing> pool;
  for (const char* weapon : variantProfile().randomPool) {
    pool.push_back({weapon, 1});
  }
  auto entryOf = [&pool](const char* weapon) {
    return std::find_if(pool.begin(), pool.end(), [weapon](const Weighing& entry) {
      return std::string_view(entry.weapon) == weapon;
    });
  };
  // The weapons' own lines first, a later line for the same weapon winning.
  for (const PoolLine& line : settings.pool) {
    if (line.weapon == nullptr) {
      continue;
    }
    auto entry = entryOf(line.weapon);
    if (entry == pool.end()) {
      pool.push_back({line.weapon, line.weight, true});
      continue;
    }
    for (auto other = entry + 1; other != pool.end(); ++other) {
      other->weight = std::string_view(other->weapon) == entry->weapon ? 0 : other->weight;
    }
    *entry = {entry->weapon, line.weight, true};
  }
  for (const PoolLine& line : settings.pool) {
    if (line.weapon != nullptr) {
      continue;
    }
    bool weighed = false;
    for (auto entry = pool.begin(); entry != pool.end(); ++entry) {
      const game::WeaponName* known = findGameWeapon(entry->weapon);
      if (entry->ownLine || known == nullptr || known->weaponClass != line.weaponClass) {
        continue;
      }
      weighed = true;
      const bool first = entryOf(entry->weapon) == entry;
      entry->weight = first ? line.weight : 0;
    }
    if (!weighed) {
      mistakes.push_back({line.line, std::string("the pool holds no weapon of the class ") +
                                         className(line.weaponClass) +
                                         "; name one by its WEAPON_ name to add it"});
    }
  }
  return pool;
}

// The pool as the draw walks it, or empty for the deliverable's own.
std::vector<PoolEntry> drawOrder(const Settings& settings, std::vector<SettingsMistake>& mistakes) {
  std::vector<PoolEntry> order;
  if (settings.pool.empty()) {
    return order;
  }
  int32_t upTo = 0;
  for (const Weighing& entry : weighPool(settings, mistakes)) {
    if (entry.weight > 0) {
      upTo += entry.weight;
      order.push_back({entry.weapon, upTo});
    }
  }
  if (order.empty()) {
    mistakes.push_back({settings.pool.back().line,
                        "the pool is left with no weapon to draw; kept this build's own pool"});
  }
  return order;
}

}  // namespace

std::vector<SettingsMistake> putChoicesInForce() {
  SettingsReading reading = readSettings(configState.configDocument, configState.toggleKeyCode);
  const Settings& settings = reading.settings;
  Choices& choices = randomizerState.choices;
  choices.pool = drawOrder(settings, reading.mistakes);
  // The chance as the smallest fraction: an even chance is one draw of two.
  const int32_t common = std::gcd(settings.offHandChance, 100);
  choices.offHandHits = settings.offHandChance / common;
  choices.offHandDraws = 100 / common;
  choices.ammo = !settings.explosiveAmmo   ? nullptr
                 : *settings.explosiveAmmo ? &kExplosiveAmmo
                                           : &kNoExplosiveAmmo;
  choices.reinforcedGroups = settings.reinforcedGroups.value_or(Choices().reinforcedGroups);
  choices.neverRearmedGroups = settings.neverRearmedGroups;
  choices.leaveMissionPeople = settings.leaveMissionPeople;
  choices.reloadKeyCode = settings.reloadKeyCode;
  std::stable_sort(
      reading.mistakes.begin(), reading.mistakes.end(),
      [](const SettingsMistake& a, const SettingsMistake& b) { return a.line < b.line; });
  return std::move(reading.mistakes);
}

AmmoChoices ammoInForce() {
  if (randomizerState.choices.ammo != nullptr) {
    return *randomizerState.choices.ammo;
  }
  const VariantProfile& profile = variantProfile();
  return {profile.ammoChoiceCount, profile.AmmoTable,
          profile.AmmoTable.data() == kExplosiveAmmo.table.data()};
}

std::string describeChoices() {
  const Choices& choices = randomizerState.choices;
  std::vector<std::string_view> weapons;
  if (choices.pool.empty()) {
    weapons.assign(variantProfile().randomPool.begin(), variantProfile().randomPool.end());
  } else {
    for (const PoolEntry& entry : choices.pool) {
      weapons.push_back(entry.weapon);
    }
  }
  std::sort(weapons.begin(), weapons.end());
  weapons.erase(std::unique(weapons.begin(), weapons.end()), weapons.end());
  auto list = [](const std::vector<const char*>& groups) {
    std::string text;
    for (const char* group : groups) {
      text += (text.empty() ? "" : ", ") + std::string(group);
    }
    return text.empty() ? std::string("nobody") : text;
  };
  std::string text = std::to_string(weapons.size()) + " weapons in the pool; off-hand revolver " +
                     std::to_string(100 * choices.offHandHits / choices.offHandDraws) +
                     "%; explosive ammunition " + (ammoInForce().explosive ? "on" : "off") +
                     "; reinforced: " + list(choices.reinforcedGroups) +
                     "; never rearmed: " + list(choices.neverRearmedGroups);
  if (choices.leaveMissionPeople) {
    text += "; story missions' people left alone";
  }
  return text;
}
