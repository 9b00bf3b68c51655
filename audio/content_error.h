#pragma once

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace audio {

// Content files keep their keys in the order written: parts get their channels in that order.
using Json = nlohmann::ordered_json;

// A theme sound description that cannot be used; the message says where and why.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace audio
