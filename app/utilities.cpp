/*
 * Small helpers that keep no state between calls, apart from a constant language table built on
 * first use. They format numbers, map ranges, switch objects on or off and look up language codes.
 */
#include "app/utilities.h"

#include <algorithm>
#include <map>

#include "engine/core/object.h"

namespace app {

std::string Utilities::FormatNumber(std::int64_t value) {
    bool negative = value < 0;
    // Work on the magnitude as unsigned so the most negative value does not overflow.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value)
                                       : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three: 1234567 gets one with
        // six left and one with three left, giving 1,234,567. The test on i keeps 123 from
        // starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return negative ? "-" + out : out;
}

// The source range may run backwards, which is why the clamp sorts its ends: 2 in 10..0 mapped to
// 0..100 gives 80. The two source ends must differ, as their difference is the divisor.
float Utilities::MapFloat(float value, float fromMin, float fromMax, float toMin, float toMax) {
    float clamped = std::clamp(value, std::min(fromMin, fromMax), std::max(fromMin, fromMax));
    return (toMax - toMin) * ((clamped - fromMin) / (fromMax - fromMin)) + toMin;
}

// A null object is ignored, and SetActive is called only when the object's own flag would change.
void Utilities::ActivateObject(engine::Object* object) {
    if (object && !object->activeSelf()) object->SetActive(true);
}

void Utilities::DeactivateObject(engine::Object* object) {
    if (object && object->activeSelf()) object->SetActive(false);
}

std::string Utilities::LanguageCode(std::string_view languageName) {
    static const std::map<std::string, std::string, std::less<>> codes = {
        {"Afrikaans", "af"}, {"Arabic", "ar"},    {"Basque", "eu"},     {"Belarusian", "be"},
        {"Bulgarian", "bg"}, {"Catalan", "ca"},   {"Chinese", "zh"},    {"Chinese (Simplified)", "zh"},
        {"Chinese (Traditional)", "zh"}, {"Czech", "cs"}, {"Danish", "da"}, {"Dutch", "nl"},
        {"English", "en"},   {"Estonian", "et"},  {"French", "fr"},     {"German", "de"},
        {"Greek", "el"},     {"Hebrew", "he"},    {"Hungarian", "hu"},  {"Icelandic", "is"},
        {"Indonesian", "id"}, {"Italian", "it"},  {"Japanese", "ja"},   {"Korean", "ko"},
        {"Latvian", "lv"},   {"Lithuanian", "lt"}, {"Norwegian", "no"}, {"Polish", "pl"},
        {"Portuguese", "pt"}, {"Romanian", "ro"}, {"Russian", "ru"},    {"Serbo-Croatian", "sh"},
        {"Slovak", "sk"},    {"Slovenian", "sl"}, {"Spanish", "es"},    {"Swedish", "sv"},
        {"Thai", "th"},      {"Turkish", "tr"},   {"Ukrainian", "uk"},  {"Vietnamese", "vi"},
        {"Faroese", "fo"},   {"Finnish", "fi"}};
    auto it = codes.find(languageName);
    return it == codes.end() ? "??" : it->second;
}

}  // namespace app
