#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

// The named drawing layers, back to front. A draw item carries the layer's value (its index
// here), so a layer later in the list always draws over an earlier one whatever the orders in
// layer. The built-in layers are "Default", "UI.1", "UI.2" and "Modals"; the game may add more.
// Values are recomputed when layers are inserted, so renderers resolve names every frame (the
// generation counter tells them when a cached value went stale).
class SortingLayers {
  public:
    static constexpr const char* DEFAULT = "Default";

    SortingLayers();

    // Adds a layer in front of all others (or before `before` when given and known). Adding a
    // name that exists changes nothing. Returns the layer's value.
    int Add(std::string name, std::string_view before = {});
    bool Has(std::string_view name) const;
    // The value of a layer; an unknown name draws as "Default", like an unnamed layer.
    int Value(std::string_view name) const;
    const std::vector<std::string>& Names() const { return names_; }
    // Grows whenever a value may have changed.
    unsigned generation() const { return generation_; }

  private:
    std::vector<std::string> names_;
    unsigned generation_ = 0;
};

}  // namespace engine::render
