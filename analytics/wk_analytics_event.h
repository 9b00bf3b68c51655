#pragma once

#include <string>
#include <utility>

#include "engine/platform/http/http_request.h"

namespace analytics {

// One queued report: the path below the analytics base address (ending in "/") and its own
// form fields, in the order they are sent. The queue owns its events by value.
class WKAnalyticsEvent {
public:
    WKAnalyticsEvent(std::string path, engine::http::FormFields data)
        : path_(std::move(path)), data_(std::move(data)) {}

    const std::string& GetPath() const { return path_; }
    const engine::http::FormFields& GetData() const { return data_; }

private:
    std::string path_;
    engine::http::FormFields data_;
};

}  // namespace analytics
