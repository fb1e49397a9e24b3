/*
 * Builds two plain-text reports from the world between ticks. describePeds prints one row per
 * scene entry, comparing the ped as the entry recorded it with the world's ped under the same
 * handle, then an indented line about its weapons. describeMission walks the mission plan's cast,
 * listing each person's hand events from the play's timeline and any randomizer hold, then says
 * whether the moment that waits on the tool went on. Small helpers drop prefixes such as WEAPON_
 * and AMMO_, and join lists with commas, using "-" for empty cells.
 */
#include "sim/play/scene_report.h"

#include <cstdio>

namespace sim {

namespace {

// Separates names with ", " and gives "-" for an empty list, so a cell is never blank; {"A", "B"}
// gives "A, B".
std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    text += (text.empty() ? "" : ", ") + name;
  }
  return text.empty() ? "-" : text;
}

// rfind from position 0 can only match at the start, so the prefix is cut only from a name that
// begins with it: "WEAPON_BOW_CHARLES" with "WEAPON_" gives "BOW_CHARLES", and any other name
// comes back whole.
std::string shortened(const std::string& name, const char* prefix) {
  return name.rfind(prefix, 0) == 0 ? name.substr(std::string(prefix).size()) : name;
}

// The checks run in a fixed order (player, dead, rearmed), so a dead ped reads as dead even if the
// plug-in had rearmed or reinforced it.
std::string note(const Ped& ped) {
  if (ped.isPlayer) {
    return "a player: passed over";
  }
  if (ped.dead) {
    return ped.record.callsToCorpse == 0
               ? "dead: left as it lies"
               : "dead: " + std::to_string(ped.record.callsToCorpse) + " calls to the body";
  }
  if (!ped.wasRearmed()) {
    return ped.wasReinforced() ? "reinforced, recorded" : "recorded, not rearmed";
  }
  return ped.wasReinforced() ? "reinforced, rearmed" : "rearmed";
}

// Health before and after the session, and the cap after it.
std::string health(const Ped& before, const Ped& after) {
  return std::to_string(before.health) + " -> " + std::to_string(after.health) + " (" +
         std::to_string(after.maxHealth) + ")";
}

// The plug-in's recorded armour shows as "+N", so 50 gives "+50"; 0 gives "-".
std::string armour(const Ped& ped) {
  if (ped.record.armour == 0) {
    return "-";
  }
  std::string text = "+";
  text += std::to_string(ped.record.armour);
  return text;
}

// What the ped fires with its main weapon and how many rounds of it the
// pouch holds (for a thrown weapon, how many it holds), and the type the
// plug-in asked for where the game did not take it.
std::string firedAmmo(const Ped& ped) {
  // A ped the plug-in did not rearm has no main weapon of the plug-in's to describe.
  if (!ped.wasRearmed()) {
    return "-";
  }
  const std::string& weapon = ped.record.mainWeapon;
  // A thrown main weapon is counted in thrownInHand instead of by ammo type and pouch.
  if (auto thrown = ped.record.thrownInHand.find(weapon); thrown != ped.record.thrownInHand.end()) {
    return std::to_string(thrown->second) + " to throw";
  }
  const std::string fired(ped.firedAmmo(weapon));
  // An empty ammo type prints "-" and skips the round count.
  std::string text = fired.empty() ? "-" : shortened(fired, "AMMO_");
  if (!fired.empty()) {
    auto rounds = ped.record.pouch.find(fired);
    // A fired type with no pouch entry counts as 0 rounds, so "AMMO_REVOLVER" with no entry reads
    // "REVOLVER x0".
    text += " x" + std::to_string(rounds == ped.record.pouch.end() ? 0 : rounds->second);
  }
  // The asked type shows only when it differs from the fired one; firing AMMO_X with 12 rounds
  // after asking for AMMO_Y gives "X x12 (asked Y)".
  if (!ped.record.ammoTypeAsked.empty() && ped.record.ammoTypeAsked != fired) {
    text += " (asked " + shortened(ped.record.ammoTypeAsked, "AMMO_") + ")";
  }
  return text;
}

}  // namespace

// The health cell compares entry.ped, the ped as the scene set it up, with the world's current ped
// of the same handle. Every entry's ped must therefore already be in the world.
std::string describePeds(const World& world, const std::vector<SceneEntry>& scene) {
  std::string table;
  // snprintf cuts a row longer than 511 characters instead of writing past line.
  char line[512];
  // The widths pad the first three cells so that columns line up; a longer cell pushes the rest of
  // its row to the right.
  const char* format = "%-28s %-24s %-18s %s\n";
  std::snprintf(line, sizeof line, format, "ped", "what the plug-in did", "health (cap)", "armour");
  table += line;
  for (const SceneEntry& entry : scene) {
    const Ped& ped = world.peds().at(entry.ped.handle);
    std::snprintf(line, sizeof line, format, ped.label.c_str(), note(ped).c_str(),
                  health(entry.ped, ped).c_str(), armour(ped).c_str());
    table += line;
    std::vector<std::string> before;
    for (const std::string& weapon : entry.ped.carried) {
      before.push_back(shortened(weapon, "WEAPON_"));
    }
    std::string weapons;
    // The weapons line joins whatever applies with "; ", and the line is left out when both the
    // carried list and the current weapons are empty.
    if (!before.empty()) {
      weapons = "carried " + joined(before);
    }
    if (ped.wasRearmed()) {
      weapons += (weapons.empty() ? "" : "; ") + std::string("now holds ") +
                 shortened(ped.record.mainWeapon, "WEAPON_");
      if (!ped.record.offHandWeapon.empty()) {
        weapons += " and " + shortened(ped.record.offHandWeapon, "WEAPON_") + " in the off hand";
      }
      const std::string fired = firedAmmo(ped);
      // firedAmmo already words a thrown weapon as "N to throw", so that text gets no "firing";
      // "-" adds nothing.
      if (fired.ends_with("to throw")) {
        weapons += ", " + fired;
      } else if (fired != "-") {
        weapons += ", firing " + fired;
      }
    }
    if (!weapons.empty()) {
      table += "    " + weapons + "\n";
    }
  }
  return table;
}

// timeline().of(i) is indexed like plan.cast, so each person's label is followed by that person's
// events.
std::string describeMission(const ScenePlay& play, int lastTick) {
  const StoryMission& mission = play.mission();
  const MissionPlan& plan = mission.plan();
  std::string text;
  // Lines longer than 159 characters, such as a long list of actors, are cut by snprintf.
  char line[160];
  auto inHand = [](const std::string& weapon) {
    return weapon.empty() ? std::string("unarmed") : shortened(weapon, "WEAPON_");
  };
  for (size_t i = 0; i < plan.cast.size(); ++i) {
    text += plan.cast[i].label + "\n";
    for (const HandEvent& event : play.timeline().of(i)) {
      std::string by;
      for (const std::string& actor : event.by) {
        by += (by.empty() ? "" : ", ") + actor;
      }
      // A death is listed as one more actor, "(dies)", after the names.
      if (event.died) {
        by += (by.empty() ? "" : ", ") + std::string("(dies)");
      }
      std::snprintf(line, sizeof line, "  tick %3d  %-36s %s\n", event.tick,
                    by.empty() ? "-" : by.c_str(), inHand(event.inHand).c_str());
      text += line;
    }
    // lastTick is passed on so that a hold no one ended can be measured up to the session's last
    // tick.
    if (const auto hold = play.timeline().randomizerHold(i, lastTick)) {
      // The "until X took it" text is a temporary string whose c_str stays valid until the
      // snprintf call's full expression ends.
      std::snprintf(line, sizeof line, "  held the randomizer's %s for %d ticks, %s\n",
                    inHand(hold->weapon).c_str(), hold->ticks,
                    hold->takenBy.empty()      ? "to the end"
                    : hold->takenBy == "death" ? "until the person died"
                                               : ("until " + hold->takenBy + " took it").c_str());
      text += line;
    }
  }
  // plan.tool.person is an index into the same cast the loop walked.
  const MissionPerson& holder = plan.cast[plan.tool.person];
  const std::string tool = inHand(std::string(plan.tool.weapon));
  // A done tick of 0 is read as the moment not having gone on.
  if (mission.toolMomentDoneAt() == 0) {
    std::snprintf(line, sizeof line, "The moment that waits on the %s of %s has not gone on.\n",
                  tool.c_str(), holder.label.c_str());
  } else {
    // Only the label's part before its first comma is used, so "Javier, of Dutch's gang" gives
    // "Javier"; "time" gets an "s" unless the count is exactly 1.
    std::snprintf(line, sizeof line,
                  "The moment that waits on %s's %s, from tick %d: the mission gave it %d "
                  "time%s,\nand the moment went on at tick %d.\n",
                  holder.label.substr(0, holder.label.find(',')).c_str(), tool.c_str(),
                  plan.toolFrom, mission.toolGivenAgain(), mission.toolGivenAgain() == 1 ? "" : "s",
                  mission.toolMomentDoneAt());
  }
  text += line;
  return text;
}

}  // namespace sim
