/*
 * Answers questions about the machine from sysfs files, environment variables and libc, starts
 * xdg-open for addresses, and holds the one Screen object that callers share by reference. A
 * battery, language or system name that cannot be read yields a fallback value instead of an
 * error. OpenUrl runs IsOpenableUrl itself, so its callers need not check first.
 */
#include "engine/platform/device.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <thread>
#include <vector>

extern char** environ;

namespace engine::platform {

namespace {

// A file that cannot be opened leaves the text empty, so a missing attribute reads like an empty
// one. Only the first line is taken, and only its end is trimmed.
std::string ReadTrimmed(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string text;
    std::getline(in, text);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

BatteryStatus ParseStatus(const std::string& s) {
    if (s == "Charging") return BatteryStatus::Charging;
    if (s == "Discharging") return BatteryStatus::Discharging;
    if (s == "Not charging") return BatteryStatus::NotCharging;
    if (s == "Full") return BatteryStatus::Full;
    return BatteryStatus::Unknown;
}

}  // namespace

BatteryReading ReadBattery(const std::filesystem::path& powerSupplyRoot) {
    std::error_code ec;
    std::vector<std::filesystem::path> supplies;
    // The error code turns a folder that cannot be opened into an empty range instead of an
    // exception, which ends in the default reading.
    for (const auto& entry : std::filesystem::directory_iterator(powerSupplyRoot, ec)) {
        supplies.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the choice among several batteries repeatable,
    // BAT0 before BAT1.
    std::sort(supplies.begin(), supplies.end());
    for (const auto& supply : supplies) {
        if (ReadTrimmed(supply / "type") != "Battery") continue;
        BatteryReading reading;
        std::string capacity = ReadTrimmed(supply / "capacity");
        char* end = nullptr;
        long percent = std::strtol(capacity.c_str(), &end, 10);
        // The whole text must be a number from 0 to 100: "87" gives 0.87, while "87%" or "120"
        // leaves the level at -1 and the status is still read.
        if (!capacity.empty() && end && *end == '\0' && percent >= 0 && percent <= 100) {
            reading.level = static_cast<float>(percent) / 100.0f;
        }
        reading.status = ParseStatus(ReadTrimmed(supply / "status"));
        return reading;
    }
    return {};
}

std::string LanguageFromLocale(std::string_view locale) {
    std::string code;
    // Collects the leading letters in lower case: "de_DE.UTF-8" gives "de", and "C.UTF-8" gives
    // "c", which the table does not hold.
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    // The language code alone cannot tell the scripts apart, so the whole text is searched:
    // "zh_TW.UTF-8" is Traditional, "zh_CN" and plain "zh" are Simplified.
    if (code == "zh") {
        bool traditional = locale.find("TW") != std::string_view::npos ||
                           locale.find("HK") != std::string_view::npos ||
                           locale.find("Hant") != std::string_view::npos;
        return traditional ? "Chinese (Traditional)" : "Chinese (Simplified)";
    }
    static const std::map<std::string, std::string> names = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},    {"eu", "Basque"},     {"be", "Belarusian"},
        {"bg", "Bulgarian"}, {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},
        {"nl", "Dutch"},     {"en", "English"},   {"et", "Estonian"},   {"fo", "Faroese"},
        {"fi", "Finnish"},   {"fr", "French"},    {"de", "German"},     {"el", "Greek"},
        {"he", "Hebrew"},    {"iw", "Hebrew"},    {"hu", "Hungarian"},  {"is", "Icelandic"},
        {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},  {"ja", "Japanese"},
        {"ko", "Korean"},    {"lv", "Latvian"},   {"lt", "Lithuanian"}, {"no", "Norwegian"},
        {"nb", "Norwegian"}, {"nn", "Norwegian"}, {"pl", "Polish"},     {"pt", "Portuguese"},
        {"ro", "Romanian"},  {"ru", "Russian"},   {"sh", "Serbo-Croatian"}, {"sr", "Serbo-Croatian"},
        {"hr", "Serbo-Croatian"}, {"bs", "Serbo-Croatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
        {"es", "Spanish"},   {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},
        {"uk", "Ukrainian"}, {"vi", "Vietnamese"}};
    auto it = names.find(code);
    return it == names.end() ? "Unknown" : it->second;
}

std::string SystemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that passes this test decides, even when its language turns out to be
        // "Unknown"; later ones are not tried. From a list such as "de:en" the first entry counts.
        if (value && *value && std::string_view(value) != "C" && std::string_view(value) != "POSIX") {
            return LanguageFromLocale(value);
        }
    }
    return "Unknown";
}

long LocalUtcOffsetSeconds() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset includes daylight saving time: for Berlin 3600 in winter and 7200 in summer.
    return local.tm_gmtoff;
}

std::string OperatingSystemDescription() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

bool IsOpenableUrl(std::string_view url) {
    bool schemeOk = url.starts_with("https://") || url.starts_with("http://") ||
                    url.starts_with("mailto:");
    if (!schemeOk || url.size() > 4096) return false;
    // The cast keeps bytes from 0x80 up, negative where char is signed, from counting as control
    // characters, so UTF-8 text passes.
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

bool OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) return false;
    // "--" is not understood by xdg-open; the scheme check above keeps the address from being
    // read as an option.
    char program[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    // xdg-open hands the address to the browser and exits; reap it without blocking the game.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

Screen& CurrentScreen() {
    static Screen screen;
    return screen;
}

}  // namespace engine::platform
