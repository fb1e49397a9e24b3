// The ped models the simulated game knows beyond a ped's kind: whether a
// model is a horse, and the weapon collection a model is armed with by
// default. The research publishes neither, so both are the simulator's own
// data: the models of its story mission's cast, with the weapons the
// players know those people to carry.
//
// Constant data: any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace sim {

struct PedModel {
  std::string_view name;  // the game's model name
  bool horse;
  // Its default weapon collection, "" for none; the collection's weapons.
  std::string_view defaultCollection;
  std::span<const std::string_view> collectionWeapons;
};

// The model whose game hash is `hash`, or null when the game has none of
// that name here.
const PedModel* findPedModel(uint32_t hash);
// The model with a default collection of that game hash, or null.
const PedModel* findCollectionModel(uint32_t collectionHash);

}  // namespace sim
