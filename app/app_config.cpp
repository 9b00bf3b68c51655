/*
 * Finds the configuration served on the runtime, falling back to one shared default-built
 * instance.
 */
#include "app/app_config.h"

#include "engine/core/runtime.h"

namespace app {

const AppConfig& AppConfig::Of(const engine::Runtime& runtime) {
    if (const AppConfig* config = runtime.Service<AppConfig>()) return *config;
    static const AppConfig defaults;
    return defaults;
}

}  // namespace app
