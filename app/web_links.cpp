/*
 * Builds addresses from the configured bases and hands them to the opener; an empty base or unset
 * opener yields false before any call.
 */
#include "app/web_links.h"

namespace app {

std::string WebLinks::WebAddress(const std::string& path) const {
    return webBase_.empty() ? std::string() : webBase_ + path;
}

bool WebLinks::OpenWebPath(const std::string& path) const {
    std::string address = WebAddress(path);
    return !address.empty() && opener && opener(address);
}

bool WebLinks::OpenAppStore() const {
    return !storeListing_.empty() && opener && opener(storeListing_);
}

}  // namespace app
