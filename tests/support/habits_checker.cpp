#include "tests/support/habits_checker.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string_view>

#include "sim/game/known_differences.h"
#include "sim/game/name_hash.h"
#include "sim/game/native_table.h"
#include "sim/game/weapon_table.h"
#include "tests/support/data_table.h"

namespace {

// What the scripts pass for one argument.
struct Habit {
  std::vector<std::string> literals;  // every value but expr
};

// A whole call as one call site passes it, written as call-shapes.tsv
// writes calls: one token an argument.
using Shape = std::vector<std::string>;

struct Habits {
  std::map<std::string, std::vector<NativeParam>, std::less<>> params;  // by native name
  std::map<std::pair<std::string, std::string>, Habit, std::less<>> byArgument;
  // By native name; an empty list for a native the scripts never call.
  std::map<std::string, std::vector<Shape>, std::less<>> shapes;
  std::map<std::string, std::string, std::less<>> shapeOfSite;  // by example site
};

Shape splitShape(std::string_view text) {
  Shape tokens;
  for (size_t start = 0;;) {
    const size_t comma = text.find(", ", start);
    tokens.emplace_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) {
      return tokens;
    }
    start = comma + 2;
  }
}

const Habits& habits() {
  static const Habits loaded = [] {
    Habits habits;
    for (const DataRow& row : readDataTable("natives.tsv")) {
      habits.params[row[1]] = parseParams(row[3]);
    }
    // Columns: native, arg, param, value, count, example.
    for (const DataRow& row : readDataTable("call-sites.tsv")) {
      Habit& habit = habits.byArgument[{row[0], row[2]}];
      if (row[3] != "expr" && row[3] != "-") {
        habit.literals.push_back(row[3]);
      }
    }
    // Columns: native, arguments, count, example.
    for (const DataRow& row : readDataTable("call-shapes.tsv")) {
      std::vector<Shape>& shapes = habits.shapes[row[0]];
      if (row[1] != "-") {
        shapes.push_back(splitShape(row[1]));
      }
      habits.shapeOfSite[row[3]] = row[1];
    }
    return habits;
  }();
  return loaded;
}

bool isWeapon(uint32_t hash) {
  return sim::findWeapon(hash) != nullptr;
}
bool isAmmo(uint32_t hash) {
  return !sim::findAmmo(hash).empty();
}

std::optional<int64_t> number(std::string_view text) {
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// Whether `text`, written as call-sites.tsv writes values, is the argument
// `arg` of a parameter of type `type`.
bool sameValue(std::string_view text, uint64_t arg, const std::string& type) {
  const auto bits = static_cast<uint32_t>(arg);
  if (text == "WEAPON_*") {
    return isWeapon(bits);
  }
  if (type == "float") {
    return text.ends_with('f') && std::stof(std::string(text)) == std::bit_cast<float>(bits);
  }
  if (text == "true" || text == "false") {
    return bits == (text == "true" ? 1u : 0u);
  }
  if (auto value = number(text)) {
    return *value == static_cast<int32_t>(bits) || *value == static_cast<int64_t>(bits);
  }
  return sim::gameNameHash(text) == bits;
}

// The value as call-sites.tsv would write it, for messages.
std::string written(uint64_t arg, const std::string& type) {
  const auto bits = static_cast<uint32_t>(arg);
  if (type == "float") {
    const float value = std::bit_cast<float>(bits);
    char text[32];
    std::snprintf(text, sizeof text, value == std::floor(value) ? "%.1ff" : "%gf", value);
    return text;
  }
  if (type == "BOOL" && bits <= 1) {
    return bits == 1 ? "true" : "false";
  }
  if (type == "Hash") {
    if (const sim::GameWeapon* weapon = sim::findWeapon(bits)) {
      return std::string(weapon->name);
    }
    if (isAmmo(bits)) {
      return std::string(sim::findAmmo(bits));
    }
    return bits == 0 ? "0" : "hash " + std::to_string(bits);
  }
  return std::to_string(static_cast<int32_t>(bits));
}

// A weapon's or ammunition's hash is of the kind the scripts pass there:
// the kind of the names they pass as literals, or, where they pass none,
// the kind the parameter's name says.
bool rightKind(const Habit& habit, const std::string& param, bool weapon) {
  bool anyName = false;
  for (const std::string& literal : habit.literals) {
    const bool weaponName = literal.starts_with("WEAPON_") || literal.starts_with("GROUP_");
    const bool ammoName = literal.starts_with("AMMO_");
    anyName = anyName || weaponName || ammoName;
    if (weapon ? weaponName : ammoName) {
      return true;
    }
  }
  if (anyName) {
    return false;
  }
  return param.find(weapon ? "weapon" : "ammo") != std::string::npos;
}

bool passedByScripts(const Habit& habit, const std::string& param, uint64_t arg,
                     const std::string& type) {
  const auto bits = static_cast<uint32_t>(arg);
  if (type == "Hash" && (isWeapon(bits) || isAmmo(bits))) {
    return rightKind(habit, param, isWeapon(bits));
  }
  for (const std::string& literal : habit.literals) {
    if (sameValue(literal, arg, type)) {
      return true;
    }
  }
  return false;
}

// Whether one argument fits a shape's token: the handle acted on (*) and a
// computed value (expr) fit anything, a kind fits a hash of that kind, a
// literal its own value.
bool fitsToken(std::string_view token, uint64_t arg, const NativeParam& param) {
  if (token == "*" || token == "expr" || param.type.ends_with('*')) {
    return true;
  }
  if (token == "weapon") {
    return isWeapon(static_cast<uint32_t>(arg));
  }
  if (token == "ammo") {
    return isAmmo(static_cast<uint32_t>(arg));
  }
  return sameValue(token, arg, param.type);
}

// How many arguments of the call do not fit the shape; `open` marks the
// arguments left out of the comparison.
size_t misfits(const sim::NativeCall& call, const Shape& shape,
               const std::vector<NativeParam>& params, const std::vector<bool>& open) {
  if (shape.size() != call.args.size()) {
    return call.args.size() + 1;
  }
  size_t count = 0;
  for (size_t i = 0; i < call.args.size(); ++i) {
    count += !open[i] && !fitsToken(shape[i], call.args[i], params[i]);
  }
  return count;
}

std::string joined(const Shape& shape) {
  std::string text;
  for (const std::string& token : shape) {
    text += (text.empty() ? "" : ", ") + token;
  }
  return text;
}

// The call as call-shapes.tsv would write it.
std::string writtenCall(const sim::NativeCall& call, const std::vector<NativeParam>& params) {
  Shape tokens;
  for (size_t i = 0; i < call.args.size(); ++i) {
    const bool handle = i == 0 && (params[i].type == "Ped" || params[i].type == "Entity");
    tokens.push_back(handle ? "*" : written(call.args[i], params[i].type));
  }
  return joined(tokens);
}

// The whole call against the shapes of its native, its arguments that are
// already departures or known differences of their own left out: a call
// that fits none, and no known whole-call difference either (where they
// count), is a departure.
void checkShape(const sim::NativeCall& call, const std::string& native,
                const std::vector<NativeParam>& params, const std::vector<bool>& open,
                HabitCheck& check, bool knownDifferencesCount = true) {
  if (call.args.empty()) {
    return;  // nothing to combine; call-shapes.tsv has no row for such a native
  }
  auto shapes = habits().shapes.find(native);
  const std::vector<Shape>& scripts =
      shapes == habits().shapes.end() ? std::vector<Shape>() : shapes->second;
  const std::vector<bool> none(call.args.size(), false);
  const Shape* nearest = nullptr;
  size_t fewest = SIZE_MAX;
  for (const Shape& shape : scripts) {
    const size_t count = misfits(call, shape, params, open);
    if (count == 0) {
      return;
    }
    if (count < fewest) {
      fewest = count;
      nearest = &shape;
    }
  }
  const auto known =
      knownDifferencesCount ? sim::knownShapes() : std::span<const sim::KnownShape>();
  for (size_t k = 0; k < known.size(); ++k) {
    if (known[k].native != native) {
      continue;
    }
    if (known[k].shape == "-" || misfits(call, splitShape(known[k].shape), params, none) == 0) {
      check.knownShapesUsed.insert(k);
      return;
    }
  }
  check.shapeDepartures.insert(
      native + "(" + writtenCall(call, params) + "): no call of the game's scripts passes these " +
      "together" +
      (nearest ? "; nearest (" + std::to_string(fewest) + " apart): " + joined(*nearest)
               : std::string("; the scripts never call it")));
}

}  // namespace

bool scriptsCall(std::string_view native, std::string_view shape) {
  auto shapes = habits().shapes.find(native);
  if (shapes == habits().shapes.end()) {
    return false;
  }
  const Shape wanted = splitShape(shape);
  return std::find(shapes->second.begin(), shapes->second.end(), wanted) != shapes->second.end() ||
         (shape == "-" && !shapes->second.empty());
}

std::string shapeOfSite(std::string_view site) {
  auto found = habits().shapeOfSite.find(site);
  return found == habits().shapeOfSite.end() ? std::string() : found->second;
}

bool fitsShape(const sim::NativeCall& call, std::string_view shape, std::string& written) {
  const std::string native = sim::nativeName(call.hash);
  auto params = habits().params.find(native);
  if (params == habits().params.end() || params->second.size() != call.args.size()) {
    written = native + ": not a native of the data, or a call short of its arguments";
    return false;
  }
  written = writtenCall(call, params->second);
  return misfits(call, splitShape(shape), params->second,
                 std::vector<bool>(call.args.size(), false)) == 0;
}

bool scriptsPass(std::string_view native, std::string_view param, std::string_view value) {
  auto found = habits().byArgument.find(std::pair<std::string, std::string>(native, param));
  if (found == habits().byArgument.end()) {
    return false;
  }
  for (const std::string& literal : found->second.literals) {
    if (literal == value) {
      return true;
    }
  }
  return false;
}

HabitCheck checkGameHabits(std::span<const sim::NativeCall> calls) {
  HabitCheck check;
  static const Habit kNoHabit;
  const auto known = sim::knownDifferences();
  for (const sim::NativeCall& call : calls) {
    const std::string native = sim::nativeName(call.hash);
    auto params = habits().params.find(native);
    if (params == habits().params.end() || params->second.size() != call.args.size()) {
      check.departures.insert(native + ": not a native of the game's data");
      continue;
    }
    // The arguments the whole call is not compared on: those already
    // departures or known differences of their own.
    std::vector<bool> open(call.args.size(), false);
    for (size_t i = 0; i < call.args.size(); ++i) {
      const NativeParam& param = params->second[i];
      // The ped or entity a native acts on comes first; addresses are no values.
      if ((i == 0 && (param.type == "Ped" || param.type == "Entity")) ||
          param.type.ends_with('*')) {
        continue;
      }
      open[i] = true;
      auto habit = habits().byArgument.find(std::pair(native, param.name));
      if (passedByScripts(habit == habits().byArgument.end() ? kNoHabit : habit->second, param.name,
                          call.args[i], param.type)) {
        open[i] = false;
        continue;
      }
      bool listed = false;
      for (size_t k = 0; k < known.size(); ++k) {
        if (known[k].native == native && known[k].param == param.name &&
            sameValue(known[k].value, call.args[i], param.type)) {
          check.knownDifferencesUsed.insert(k);
          listed = true;
        }
      }
      if (!listed) {
        check.departures.insert(native + " " + param.name + " = " +
                                written(call.args[i], param.type) +
                                ": the game's scripts never pass it, and it is no known "
                                "difference");
      }
    }
    checkShape(call, native, params->second, open, check);
  }
  return check;
}

std::set<std::string> callsOutsideShapes(std::span<const sim::NativeCall> calls) {
  HabitCheck check;
  for (const sim::NativeCall& call : calls) {
    const std::string native = sim::nativeName(call.hash);
    auto params = habits().params.find(native);
    if (params == habits().params.end() || params->second.size() != call.args.size()) {
      check.shapeDepartures.insert(native + ": not a native of the game's data");
      continue;
    }
    checkShape(call, native, params->second, std::vector<bool>(call.args.size(), false), check,
               false);
  }
  return check.shapeDepartures;
}
