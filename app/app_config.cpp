#include "app/app_config.h"

namespace app {

AppConfig& AppConfig::Current() {
    static AppConfig config;
    return config;
}

}  // namespace app
