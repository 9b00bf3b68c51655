/*
 * Ties the redirector to the inventory name its template is found under.
 */
#include "level/parts/redirector.h"

#include "app/constants.h"

namespace level {

std::string Redirector::GetInventoryName() const {
    return app::Constants::INVENTORY_REDIRECTOR;
}

}  // namespace level
