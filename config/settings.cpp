/*
 * Turns the parsed configuration document into Settings plus a list of line-numbered mistakes.
 * readSettings builds one Reader over the output and hands it whichever of the pool, choices,
 * people and keys sections exist, in that order. Each section method walks its entries through
 * forEach, then either stores a value or records a mistake and keeps what was there. Weapon keys
 * are found by binary search in game::kWeapons, whose order is checked while compiling.
 */
#include "config/settings.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

using game::WeaponClass;

// The pool section's class names, in WeaponClass's order.
constexpr const char* kClassNames[] = {
    "revolvers", "pistols", "repeaters", "rifles", "sniperRifles",
    "shotguns",  "bows",    "melee",     "thrown",
};

// A value as the new settings read it: up to a ';' that starts a comment,
// trimmed.
std::string_view settingText(std::string_view value) {
  // Cuts at the first ';' and then trims, so "3 ; heavy" gives "3"; with no ';', find gives npos
  // and the whole value is kept.
  return trimmed(value.substr(0, value.find(';')));
}

// A whole number from low to high, written with digits alone.
std::optional<int32_t> wholeNumber(std::string_view text, int32_t low, int32_t high) {
  // Nine digits at most keeps the number below 10^9, inside int32_t, so the loop needs no overflow
  // test; "-1" and "1.5" fail the digit test, while leading zeros pass ("007" is 7).
  if (text.empty() || text.size() > 9 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int32_t number = 0;
  for (char c : text) {
    number = number * 10 + (c - '0');
  }
  return number >= low && number <= high ? std::optional(number) : std::nullopt;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // The four-iterator std::equal is false on different lengths; each char goes through unsigned
  // char because std::tolower is undefined for negative values other than EOF.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

const char* findGroup(std::string_view name) {
  for (const char* group : game::kRelationshipGroups) {
    if (name == group) {
      return group;
    }
  }
  return nullptr;
}

class Reader {
 public:
  Reader(SettingsReading& out, int32_t toggleKeyCode) : out_(out), toggleKeyCode_(toggleKeyCode) {}

  void pool(const IniSection& section) {
    out_.settings.pool.reserve(section.entries().size());
    forEach(section, [this](std::string_view key, std::string_view text, uint32_t line) {
      // A weapon name is tried first; only a key that is no weapon is looked up as a class name.
      PoolLine entry{.weapon = findGameWeapon(key), .line = line};
      const auto found = std::find(std::begin(kClassNames), std::end(kClassNames), key);
      if (entry.weapon == nullptr && found != std::end(kClassNames)) {
        // The key's position in kClassNames becomes the enum value, so "rifles", at index 3, gives
        // the fourth WeaponClass.
        entry.weaponClass = static_cast<WeaponClass>(found - std::begin(kClassNames));
      } else if (entry.weapon == nullptr) {
        mistake(line, quoted(key) +
                          " is neither a weapon a pool can hold (a revolver, pistol, repeater, "
                          "rifle, sniper rifle, shotgun, bow, melee or thrown weapon of the game, "
                          "by its WEAPON_ name) nor a class; left out");
        return;
      }
      // A weight of 0 is kept as a line, which takes the weapon or class out; a bad weight drops
      // the whole line rather than falling back to 1.
      if (const std::optional<int32_t> weight = wholeNumber(text, 0, kMaxWeight)) {
        entry.weight = *weight;
        out_.settings.pool.push_back(entry);
      } else {
        mistake(line, "the weight of " + std::string(key) + " is " + quoted(text) +
                          ", not a whole number from 0 to " + std::to_string(kMaxWeight) +
                          "; left out");
      }
    });
  }

  void choices(const IniSection& section) {
    Settings& settings = out_.settings;
    forEach(section, [&](std::string_view key, std::string_view text, uint32_t line) {
      // Entries come in file order, so a key given twice ends with the later valid value.
      if (key == "offHandChance") {
        if (const std::optional<int32_t> chance = wholeNumber(text, 0, 100)) {
          settings.offHandChance = *chance;
        } else {
          // The kept value quoted is the current one: the default 50, or what an earlier line set.
          mistake(line, "offHandChance is " + quoted(text) +
                            ", not a whole number from 0 to 100; kept " +
                            std::to_string(settings.offHandChance));
        }
      } else if (key == "explosiveAmmo") {
        // Case is ignored, so "ON" and "Off" pass; any other word leaves explosiveAmmo as it was,
        // unset unless an earlier line set it.
        if (equalsIgnoringCase(text, "on") || equalsIgnoringCase(text, "off")) {
          settings.explosiveAmmo = equalsIgnoringCase(text, "on");
        } else {
          mistake(line, "explosiveAmmo is " + quoted(text) +
                            ", neither on nor off; kept what this build does");
        }
      } else {
        unknownKey(line, key, kChoicesSection);
      }
    });
  }

  void people(const IniSection& section) {
    Settings& settings = out_.settings;
    forEach(section, [&](std::string_view key, std::string_view text, uint32_t line) {
      if (key == "reinforcedGroups") {
        // Always assigns, so an empty value or a list of only unknown names sets an empty list
        // rather than leaving it unset.
        settings.reinforcedGroups = groups(text, line, key);
      } else if (key == "neverRearmedGroups") {
        settings.neverRearmedGroups = groups(text, line, key);
      } else if (key == "missionPeople") {
        if (equalsIgnoringCase(text, "rearm") || equalsIgnoringCase(text, "leave")) {
          settings.leaveMissionPeople = equalsIgnoringCase(text, "leave");
        } else {
          mistake(line,
                  "missionPeople is " + quoted(text) + ", neither rearm nor leave; kept rearm");
        }
      } else {
        unknownKey(line, key, kPeopleSection);
      }
    });
  }

  void keys(const IniSection& section) {
    forEach(section, [this](std::string_view key, std::string_view text, uint32_t line) {
      if (key != "reloadKey") {
        unknownKey(line, key, kKeysSection);
        return;
      }
      // Codes 1 to 254 match the keyboard's slots, whose last code is 254; 0 is refused.
      const std::optional<int32_t> code = wholeNumber(text, 1, 254);
      if (!code) {
        mistake(line, "reloadKey is " + quoted(text) +
                          ", not a key's code from 1 to 254 (116 is F5); no reload key");
      } else if (*code == toggleKeyCode_) {
        mistake(line, "reloadKey " + std::string(text) + " is the toggle key; no reload key");
      } else {
        out_.settings.reloadKeyCode = *code;
      }
    });
  }

 private:
  template <typename Visit>
  void forEach(const IniSection& section, Visit visit) {
    const auto& entries = section.entries();
    for (size_t i = 0; i < entries.size(); ++i) {
      // The key is passed as stored and compared exactly, the value is cleaned by settingText, and
      // the line comes from the section by entry index.
      visit(std::string_view(entries[i].first), settingText(entries[i].second), section.lineOf(i));
    }
  }

  // The groups of a comma-separated list; a name that is not a group of the
  // game is a mistake, and the others still count.
  std::vector<const char*> groups(std::string_view text, uint32_t line, std::string_view key) {
    std::vector<const char*> found;
    while (!text.empty()) {
      // Tracing "REL_COP, ,REL_X": REL_COP is found, the blank middle name is skipped, and REL_X
      // becomes a mistake; a trailing comma leaves an empty text, which ends the loop.
      const size_t comma = text.find(',');
      const std::string_view name = trimmed(text.substr(0, comma));
      text = comma == text.npos ? std::string_view() : text.substr(comma + 1);
      if (name.empty()) {
        continue;
      }
      if (const char* group = findGroup(name)) {
        found.push_back(group);
      } else {
        mistake(line, quoted(name) +
                          " is not a relationship group of the game (REL_COP, "
                          "REL_COMPANION_GROUP, ...); left out of " +
                          std::string(key));
      }
    }
    return found;
  }

  void unknownKey(uint32_t line, std::string_view key, const char* section) {
    mistake(line, quoted(key) + " is not a setting of [" + section + "]; left out");
  }

  static std::string quoted(std::string_view text) {
    std::string out(1, '"');
    out.append(text).push_back('"');
    return out;
  }

  void mistake(uint32_t line, std::string text) {
    out_.mistakes.push_back({line, std::move(text)});
  }

  SettingsReading& out_;
  int32_t toggleKeyCode_;
};

}  // namespace

const char* className(WeaponClass weaponClass) {
  return kClassNames[static_cast<size_t>(weaponClass)];
}

namespace {

constexpr bool byName(const game::WeaponName& weapon, std::string_view name) {
  return std::string_view(weapon.name) < name;
}
// Checked while compiling, so an unsorted weapon table stops the build instead of making lookups
// miss.
static_assert(std::is_sorted(std::begin(game::kWeapons), std::end(game::kWeapons),
                             [](const game::WeaponName& a, const game::WeaponName& b) {
                               return byName(a, b.name);
                             }),
              "the game's weapons are sorted by name, for the search below");

}  // namespace

const game::WeaponName* findGameWeapon(std::string_view name) {
  const auto* found =
      std::lower_bound(std::begin(game::kWeapons), std::end(game::kWeapons), name, byName);
  // lower_bound gives the first name not less than the key; only an exact match counts, so a name
  // falling between two entries, or past the last, gives null.
  return found != std::end(game::kWeapons) && name == found->name ? found : nullptr;
}

SettingsReading readSettings(const IniDocument& document, int32_t toggleKeyCode) {
  SettingsReading out;
  Reader reader(out, toggleKeyCode);
  // A missing section keeps its defaults; call order only sets the mistakes' order before sorting,
  // and the stable sort keeps same-line mistakes in it.
  if (const IniSection* section = document.findSection(kPoolSection)) {
    reader.pool(*section);
  }
  if (const IniSection* section = document.findSection(kChoicesSection)) {
    reader.choices(*section);
  }
  if (const IniSection* section = document.findSection(kPeopleSection)) {
    reader.people(*section);
  }
  if (const IniSection* section = document.findSection(kKeysSection)) {
    reader.keys(*section);
  }
  // In file order, whichever section each came from.
  std::stable_sort(
      out.mistakes.begin(), out.mistakes.end(),
      [](const SettingsMistake& a, const SettingsMistake& b) { return a.line < b.line; });
  return out;
}
