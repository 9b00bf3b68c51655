#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/vec.h"

namespace engine::platform {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

struct BatteryReading {
    float level = -1.0f;  // 0..1; negative when the machine cannot tell (no battery)
    BatteryStatus status = BatteryStatus::Unknown;
};

// Reads the first battery under a power_supply folder (/sys/class/power_supply on Linux):
// the supply whose "type" is "Battery", its "capacity" (percent) and "status".
BatteryReading ReadBattery(const std::filesystem::path& powerSupplyRoot = "/sys/class/power_supply");

// The system language as an English name ("German", "Chinese (Simplified)", "Serbo-Croatian"),
// from a POSIX locale text such as "de_DE.UTF-8" or "zh_TW"; "Unknown" when it names none we
// know. SystemLanguage() reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG in that order.
std::string LanguageFromLocale(std::string_view locale);
std::string SystemLanguage();

// Seconds east of UTC of the local time zone, now.
long LocalUtcOffsetSeconds();

// "Linux 6.1.0 x86_64", from uname.
std::string OperatingSystemDescription();

// Opens an http(s) or mailto address in the user's browser or mail program through xdg-open,
// started directly (no shell, so nothing in the address is interpreted). Refuses other schemes
// and addresses with control characters. Returns whether the opener was started.
bool OpenUrl(const std::string& url);
bool IsOpenableUrl(std::string_view url);

// The display the game shows on: the game area's size and its safe area (pixels, y measured
// upwards from the bottom edge, like a phone's). The renderer keeps it current; headless runs
// keep the size they were given.
struct Screen {
    int width = 720;
    int height = 1280;
    Rect safeArea{0, 0, 720, 1280};
    float dpi = 96.0f;
};

Screen& CurrentScreen();

}  // namespace engine::platform
