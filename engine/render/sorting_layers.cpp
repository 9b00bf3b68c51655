/*
 * Keeps layer names in an ordered list whose positions serve as the draw values.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

namespace engine::render {

SortingLayers::SortingLayers() : names_{DEFAULT, "UI.1", "UI.2", "Modals"} {}

int SortingLayers::Add(std::string name, std::string_view before) {
    auto it = std::find(names_.begin(), names_.end(), name);
    if (it != names_.end()) return static_cast<int>(it - names_.begin());
    // An unknown `before` also ends up at the back of the list. Inserting before "UI.1" returns 1
    // and moves "UI.1" to 2.
    auto at = before.empty() ? names_.end() : std::find(names_.begin(), names_.end(), before);
    at = names_.insert(at, std::move(name));
    ++generation_;
    return static_cast<int>(at - names_.begin());
}

bool SortingLayers::Has(std::string_view name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

int SortingLayers::Value(std::string_view name) const {
    auto it = std::find(names_.begin(), names_.end(), name);
    // Searched for, since a layer may have been inserted before "Default".
    if (it == names_.end()) it = std::find(names_.begin(), names_.end(), DEFAULT);
    return static_cast<int>(it - names_.begin());
}

}  // namespace engine::render
