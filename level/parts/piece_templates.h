#pragma once

#include <functional>
#include <string>

#include "engine/core/vec.h"

namespace engine {
class World;
}

namespace level {

class TrackComponent;

// Builds one placeable piece (its whole object tree, dressed in the current theme) at a world
// position, without rotation, and answers its piece component.
using TrackComponentTemplate =
    std::function<TrackComponent*(engine::World&, engine::Vec2 position)>;

// The template of a piece kind ("Switch.TwoSided", "Switch.OneSided", "Redirector"); null for
// any other name, which is a level configuration error.
const TrackComponentTemplate* GetTrackComponentPrefabByInventoryName(
    const std::string& inventoryName);

}  // namespace level
