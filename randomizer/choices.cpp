#include "randomizer/choices.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <string_view>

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
  const game::WeaponName* known;  // null for a name the game lacks
  size_t first;                   // the weapon's first entry
  int32_t weight = 1;
  bool ownLine = false;
  bool copied = false;  // on a first entry: the weapon has more entries
};

std::vector<Weighing> weighPool(const Settings& settings, std::vector<SettingsMistake>& mistakes) {
  std::vector<Weighing> pool;
  pool.reserve(variantProfile().randomPool.size() + settings.pool.size());
  // The first entry of each weapon of the game, by its place in the game's
  // table. A name the game lacks (none a line can name) is an entry alone.
  std::vector<size_t> firstEntry(std::size(game::kWeapons), SIZE_MAX);
  auto firstOf = [&firstEntry](const game::WeaponName* known) -> size_t* {
    return known ? &firstEntry[static_cast<size_t>(known - std::begin(game::kWeapons))] : nullptr;
  };
  auto add = [&](const char* weapon, const game::WeaponName* known) {
    size_t* first = firstOf(known);
    const size_t at = first && *first != SIZE_MAX ? *first : pool.size();
    if (first != nullptr) {
      *first = at;
    }
    pool.push_back({weapon, known, at});
    pool[at].copied = pool[at].copied || at != pool.size() - 1;
    return at;
  };
  for (const char* weapon : variantProfile().randomPool) {
    add(weapon, findGameWeapon(weapon));
  }
  // Sets a weapon's weight on its first entry, its other entries out.
  auto weigh = [&pool](size_t first, int32_t weight, bool ownLine) {
    pool[first].weight = weight;
    pool[first].ownLine = ownLine;
    for (size_t i = first + 1; pool[first].copied && i < pool.size(); ++i) {
      pool[i].weight = pool[i].first == first ? 0 : pool[i].weight;
    }
  };
  for (const PoolLine& line : settings.pool) {
    if (line.weapon != nullptr) {
      const size_t* first = firstOf(line.weapon);
      weigh(*first != SIZE_MAX ? *first : add(line.weapon->name, line.weapon), line.weight, true);
    }
  }
  for (const PoolLine& line : settings.pool) {
    if (line.weapon != nullptr) {
      continue;
    }
    bool weighed = false;
    for (size_t i = 0; i < pool.size(); ++i) {
      const Weighing& entry = pool[i];
      if (entry.first == i && !entry.ownLine && entry.known != nullptr &&
          entry.known->weaponClass == line.weaponClass) {
        weigh(i, line.weight, false);
        weighed = true;
      }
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
  choices.poolBuckets.clear();
  if (!choices.pool.empty()) {
    const int64_t weight = choices.pool.back().upTo;
    const auto buckets = static_cast<int64_t>(choices.pool.size());
    size_t entry = 0;
    for (int64_t bucket = 0; bucket < buckets; ++bucket) {
      while (choices.pool[entry].upTo <= bucket * weight / buckets) {
        ++entry;
      }
      choices.poolBuckets.push_back(static_cast<uint32_t>(entry));
    }
  }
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

const char* weaponAt(const Choices& choices, int32_t index) {
  const auto weight = static_cast<int64_t>(choices.pool.back().upTo);
  const auto buckets = static_cast<int64_t>(choices.poolBuckets.size());
  size_t entry = choices.poolBuckets[static_cast<size_t>(index * buckets / weight)];
  while (choices.pool[entry].upTo <= index) {
    ++entry;
  }
  return choices.pool[entry].weapon;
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
