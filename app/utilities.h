#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace app {

// Small helpers many screens share.
struct Utilities {
    // An integer with a comma between groups of three digits and a leading minus sign:
    // 1234567 → "1,234,567", -1000 → "-1,000".
    static std::string FormatNumber(std::int64_t value);
    // Clamps value into [fromMin, fromMax], then maps it linearly onto [toMin, toMax].
    static float MapFloat(float value, float fromMin, float fromMax, float toMin, float toMax);
    static float MyMax(float a, float b) { return a > b ? a : b; }
    // Change an object's activation only when it differs (so appear animations do not restart).
    static void ActivateObject(engine::Object* object);
    static void DeactivateObject(engine::Object* object);
    // The two-letter code of a system language name ("German" → "de"); "??" when unmapped.
    static std::string LanguageCode(std::string_view languageName);
};

}  // namespace app
