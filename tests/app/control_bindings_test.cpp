// The level's bindable controls: defaults, rebinding (a key does one thing only, the menu keys
// cannot be taken), the settings file round trip beside the other settings, and --help's list.
#include "app/controls/control_bindings.h"
#include "app/controls/settings_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/engine/platform/temp_folder.h"

namespace app {
namespace {

using engine::input::Key;
using A = ControlAction;

// Rebinds one object step by step, so the later checks depend on the order of the cases.
TEST(ControlBindings, RebindingMovesAKeyAndRefusesTheMenuKeys) {
    ControlBindings b;
    EXPECT_EQ(b.Get(A::Go).key, Key::G);
    EXPECT_EQ(b.Get(A::Go).button, Key::PadY);
    struct Case {
        A action;
        Key key;
        bool taken;
    };
    // The last column is what Bind should return. A refused key must leave the action as it was,
    // which the check that Flip still has R confirms.
    const Case cases[] = {
        {A::Go, Key::S, true},       // Stop's key: Stop gives it up
        {A::Go, Key::PadX, true},    // a pad button goes to the button slot
        {A::Flip, Key::Return, false}, {A::Flip, Key::Escape, false}, {A::Flip, Key::Up, false},
        {A::Flip, Key::Space, false},  {A::Flip, Key::F11, false},    {A::Flip, Key::Unknown, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(b.Bind(c.action, c.key), c.taken) << engine::input::KeyName(c.key);
    }
    EXPECT_EQ(b.Get(A::Go).key, Key::S);
    EXPECT_EQ(b.Get(A::Go).button, Key::PadX);
    // Go took S and then PadX, which were both of Stop's defaults, so Stop ends with neither slot
    // filled.
    EXPECT_EQ(b.Get(A::Stop).key, Key::Unknown);
    EXPECT_EQ(b.Get(A::Stop).button, Key::Unknown);
    EXPECT_EQ(b.Get(A::Flip).key, Key::R);
    EXPECT_TRUE(b.Matches(A::Go, Key::S));
    EXPECT_TRUE(b.Matches(A::Go, Key::PadX));
    // Unknown marks an empty slot and must not count as a match; otherwise an unrecognised key
    // would trigger an action that has nothing bound.
    EXPECT_FALSE(b.Matches(A::Stop, Key::Unknown));
    b.ResetToDefaults();
    EXPECT_EQ(b.Get(A::Stop).key, Key::S);
}

TEST(ControlBindings, TheFileKeepsTheOtherSettingsAndSkipsWhatItCannotUse) {
    engine::test::TempFolder folder;
    {
        // The inner block closes the stream, so the text is on disk before Load reads it.
        std::ofstream out(folder.path() / SettingsFile::FILE_NAME);
        out << R"({"webBaseAddress": "https://example.org",
                   "controls": {"Go": {"key": "H", "button": "PadSelect"},
                                "Stop": {"key": "Return", "button": "S"},
                                "Flip": {"key": ""},
                                "Jump": {"key": "J"}}})";
    }
    // Each bad entry is dropped by itself: the slot it names keeps its default, and "Jump", which
    // is no action here, does not stop the others from loading.
    ControlBindings b = ControlBindings::Load(folder.path());
    EXPECT_EQ(b.Get(A::Go).key, Key::H);
    EXPECT_EQ(b.Get(A::Go).button, Key::PadSelect);
    EXPECT_EQ(b.Get(A::Stop).key, Key::S);         // a menu key is not taken
    EXPECT_EQ(b.Get(A::Stop).button, Key::PadX);   // a keyboard key is no button
    EXPECT_EQ(b.Get(A::Flip).key, Key::Unknown);   // left unbound on purpose
    b.Bind(A::FastForward, Key::Q);
    // Save writes to the folder the bindings were loaded from. It has to merge into the existing
    // file, since the web address there belongs to other settings.
    ASSERT_TRUE(b.Save());

    std::ifstream in(folder.path() / SettingsFile::FILE_NAME);
    std::stringstream text;
    text << in.rdbuf();
    auto j = nlohmann::json::parse(text.str());
    EXPECT_EQ(j["webBaseAddress"], "https://example.org");
    EXPECT_EQ(j["controls"]["FastForward"]["key"], "Q");
    // The second load covers the unbound slot too: Flip's empty key has to come back as Unknown
    // and not as its default R.
    ControlBindings again = ControlBindings::Load(folder.path());
    // The cast relies on the actions being numbered from 0 without gaps up to
    // CONTROL_ACTION_COUNT.
    for (std::size_t i = 0; i < CONTROL_ACTION_COUNT; ++i) {
        auto a = static_cast<A>(i);
        EXPECT_EQ(again.Get(a).key, b.Get(a).key) << ControlBindings::ActionId(a);
        EXPECT_EQ(again.Get(a).button, b.Get(a).button) << ControlBindings::ActionId(a);
    }
}

TEST(ControlBindings, BrokenOrMissingFilesGiveTheDefaults) {
    // Fails at different depths: no text, no JSON, JSON whose root is not an object, and an object
    // whose "controls" has the wrong type.
    for (const char* text : {"", "not json", "[1,2]", R"({"controls": 3})"}) {
        ControlBindings b = ControlBindings::FromJsonText(text);
        EXPECT_EQ(b.Get(A::Go).key, Key::G) << text;
    }
    EXPECT_FALSE(ControlBindings().Save());  // no folder: nowhere to write
}

TEST(ControlBindings, HelpListsEachActionWithItsKeyAndButton) {
    ControlBindings b;
    // Rebinding first shows that the list is built from the current bindings and not from fixed
    // text.
    b.Bind(A::Stop, Key::K);
    std::string text = b.Describe();
    // Labels are padded to 24 characters, so these strings break if the column width changes. A
    // dash marks an empty slot, as for Flip's button.
    for (const char* line : {"Go                      G / Y", "Stop                    K / X",
                             "Fast forward            F / Back", "Flip                    R / -",
                             "Escape / B"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
}

}  // namespace
}  // namespace app
