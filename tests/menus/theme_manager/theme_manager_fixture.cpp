/*
 * Builds a temporary content folder in which a third, locked theme joins two shipped ones, then
 * starts the game on it and drives the theme window by taps. SetUp must prepare the folder before
 * the base fixture starts, because the theme list is read from there. The tap helpers look up a
 * row or the window afresh on each call and tap the centre of the object found at a path below it.
 */
#include "tests/menus/theme_manager/theme_manager_fixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "menus/theme_manager/theme_manager.h"
#include "menus/theme_manager/theme_ui_handler.h"

namespace menus::test {

namespace fs = std::filesystem;

namespace {

// The shipped content, seen through links, with a third theme beside the shipped two.
void MakeContentWithCopper(const fs::path& shipped, const fs::path& out) {
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
        // The themes folder is made anew rather than linked, since entries created through a link
        // would land in the shipped content.
        if (entry.path().filename() != "themes")
            fs::create_symlink(entry.path(), out / entry.path().filename());
    }
    const fs::path themes = out / "themes";
    fs::create_directories(themes / "Copper");
    for (const char* name : {"Workshop", "Midnight"})
        fs::create_symlink(shipped / "themes" / name, themes / name);
    // theme.json is left out of these links: it is written below, and writing through a link would
    // overwrite Midnight's own record.
    for (const char* part : {"Atlases", "audio", "Icon.svg"})
        fs::create_symlink(shipped / "themes" / "Midnight" / part, themes / "Copper" / part);
    nlohmann::json record =
        nlohmann::json::parse(std::ifstream(shipped / "themes" / "Midnight" / "theme.json"));
    record["themeName"] = "Copper";
    record["productName"] = "Copper";
    record["coinsPrice"] = 500;
    std::ofstream(themes / "Copper" / "theme.json") << record.dump();
    // The order here gives the theme numbers: Workshop 0, Midnight 1, Copper 2, which COPPER
    // relies on.
    std::ofstream(themes / "themes.json") << R"(["Workshop", "Midnight", "Copper"])";
}

}  // namespace

void ThemeManagerFixture::SetUp() {
    MakeContentWithCopper(fs::path(GIZMO_TEST_SOURCE_DIR) / "content", content.path());
    contentFolder = content.path();
    MenuFixture::SetUp();
    ASSERT_EQ(global->themesList().size(), 3u);
    ASSERT_EQ(global->themesList().Get(COPPER)->coinsPrice, COPPER_PRICE);
    global->analyticsManager = &analytics;
}

void ThemeManagerFixture::Restart() {
    Boot(720, 1280, -1);
    // The recorder belongs to the fixture, so its counts run on across restarts; it only has to be
    // attached again after Boot.
    global->analyticsManager = &analytics;
}

void ThemeManagerFixture::OpenFromMainMenu() {
    Open(app::scenes::MAIN_MENU);
    TapObject("Themes");
    ASSERT_NE(Window(), nullptr);
    Step(20);  // slid in
}

ThemeManager* ThemeManagerFixture::Window() const {
    return FindComponent<ThemeManager>();
}

std::size_t ThemeManagerFixture::WindowCount() const {
    return runtime->world().FindObjectsOfType<ThemeManager>(true).size();
}

ThemeUIHandler* ThemeManagerFixture::Row(std::uint32_t themeNumber) const {
    for (ThemeUIHandler* row : runtime->world().FindObjectsOfType<ThemeUIHandler>(true)) {
        if (row->themeNumber == themeNumber) return row;
    }
    return nullptr;
}

engine::Object* ThemeManagerFixture::InRow(std::uint32_t themeNumber,
                                           const std::string& path) const {
    ThemeUIHandler* row = Row(themeNumber);
    return row ? row->object().Find(path) : nullptr;
}

void ThemeManagerFixture::TapInRow(std::uint32_t themeNumber, const std::string& path) {
    engine::Object* o = InRow(themeNumber, path);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_NE(o, nullptr) << themeNumber << " " << path;
    Tap(CentreOf(*o));
}

void ThemeManagerFixture::TapInWindow(const std::string& path) {
    ASSERT_NE(Window(), nullptr);
    engine::Object* o = Window()->object().Find(path);
    ASSERT_NE(o, nullptr) << path;
    Tap(CentreOf(*o));
}

bool ThemeManagerFixture::RefusalPlays() const {
    for (const audio::AudioSource& slot : effects->audioSourceSlots) {
        // Both must hold: a different clip playing, or this one at rest, does not count.
        if (slot.clip() == context.sounds.matchReset && slot.isPlaying()) return true;
    }
    return false;
}

}  // namespace menus::test
