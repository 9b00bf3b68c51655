#pragma once

#include <map>
#include <string>

namespace level {

// The placeable pieces left in a visit: inventory name ("Switch.TwoSided",
// "Switch.OneSided", "Redirector") to count. Owned by the level state.
class Inventory {
public:
    Inventory() = default;

    // A name not yet in the map is added with count 0, and 0 is returned.
    int GetInventoryCount(const std::string& name);
    void SetInventoryCount(const std::string& name, int count);
    // Used only with names already in the map; counts have no lower limit of their own (the
    // callers only take a piece when the count is above 0).
    void IncrementInventoryCount(const std::string& name);
    void DecrementInventoryCount(const std::string& name);
    int CurrentTotalInventoryCount() const;

    const std::map<std::string, int>& inventory() const { return inventory_; }

private:
    std::map<std::string, int> inventory_;
};

}  // namespace level
