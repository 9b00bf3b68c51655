#pragma once

#include <functional>
#include <string>

namespace app {

// The web links the game opens in the browser: the settings' web base address followed by a
// fixed path, and the store listing. Off (false, nothing opened) while its address is empty.
class WebLinks {
public:
    using Opener = std::function<bool(const std::string&)>;

    WebLinks() = default;
    WebLinks(std::string webBaseAddress, std::string storeListingAddress, Opener opener)
        : opener(std::move(opener)), webBase_(std::move(webBaseAddress)),
          storeListing_(std::move(storeListingAddress)) {}

    // The address a link would open; empty when links are off.
    std::string WebAddress(const std::string& path) const;
    // Opens the web base address followed by `path`; false when links are off or the
    // browser cannot be started.
    bool OpenWebPath(const std::string& path) const;
    bool OpenAppStore() const;

    // Swappable: tests record what would be opened.
    Opener opener;

private:
    std::string webBase_;
    std::string storeListing_;
};

}  // namespace app
