// What the player's settings put in force for the passes to come: the
// weighted weapon pool, the off-hand revolver's chance, the ammunition
// choices, who is reinforced and who is left alone, and the reload key. The
// record's starting values are each deliverable's own behaviour, so that a
// load without a settings file, or with none of its sections, deals with
// every ped call for call as the deliverable always has.
//
// Script thread only: put in force at the script's start and on each
// reload, between passes. A steady pass reads it and allocates nothing.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "config/settings.h"
#include "variants/variant_profile.h"

// One weapon of a weighted pool: it is drawn for the indexes from the
// previous entry's upTo to its own.
struct PoolEntry {
  const char* weapon;
  int32_t upTo;
};

struct Choices {
  // The weighted pool, in draw order; empty: the deliverable's own pool,
  // every entry drawn alike.
  std::vector<PoolEntry> pool;
  // Where the search for a drawn index starts: bucket b, of as many as the
  // pool has entries, holds the entry drawn for the first index of
  // [b * weight / entries, (b + 1) * weight / entries), so that a search
  // walks about one entry whatever the weights.
  std::vector<uint32_t> poolBuckets;
  // The off-hand revolver comes when a draw of [0, offHandDraws) falls below
  // offHandHits: one in two, as a coin, unless the settings say otherwise.
  int32_t offHandHits = 1;
  int32_t offHandDraws = 2;
  // The ammunition choices; null: the deliverable's own.
  const AmmoChoices* ammo = nullptr;
  // Relationship groups, asked in this order.
  std::vector<const char*> reinforcedGroups = {"REL_GANG_DUTCHS", "REL_PLAYER_ALLY"};
  std::vector<const char*> neverRearmedGroups;
  // While a story mission runs, the people a script owns are left alone.
  bool leaveMissionPeople = false;
  int32_t reloadKeyCode = kNoReloadKey;
};

// Reads the settings from configState.configDocument and puts them in
// force; returns the mistakes, the settings' own and the pool's (a pool
// left empty keeps the deliverable's; a class line that weighs no weapon).
std::vector<SettingsMistake> putChoicesInForce();

// The weapon the pool in force gives a drawn index of [0, its weight).
// Precondition: the pool is not empty.
const char* weaponAt(const Choices& choices, int32_t index);

// What is in force, in one line for the screen.
std::string describeChoices();

// The ammunition choices in force.
AmmoChoices ammoInForce();
