/*
 * Counts pieces by name in a map whose operator[] creates a missing name at 0, so even reading a
 * count can add an entry.
 */
#include "level/rules/inventory.h"

namespace level {

int Inventory::GetInventoryCount(const std::string& name) {
    return inventory_[name];
}

void Inventory::SetInventoryCount(const std::string& name, int count) {
    inventory_[name] = count;
}

void Inventory::IncrementInventoryCount(const std::string& name) {
    ++inventory_[name];
}

// A name not yet in the map ends at -1.
void Inventory::DecrementInventoryCount(const std::string& name) {
    --inventory_[name];
}

int Inventory::CurrentTotalInventoryCount() const {
    int total = 0;
    for (const auto& [name, count] : inventory_) total += count;
    return total;
}

}  // namespace level
