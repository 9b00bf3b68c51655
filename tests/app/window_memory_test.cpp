// The window's placement in settings.json: read over a table of entries, written beside the
// other settings and the controls, and read back the same.
#include "app/controls/window_memory.h"

#include <gtest/gtest.h>

#include "app/controls/control_bindings.h"
#include "app/controls/settings_file.h"
#include "app/settings.h"
#include "tests/engine/platform/temp_folder.h"

namespace app {
namespace {

using engine::render::WindowPlacement;

TEST(WindowMemory, ReadsOnlyUsableEntries) {
    struct Case {
        const char* text;
        std::optional<WindowPlacement> expected;
    };
    // The third value of a placement tells whether it has a position. Without both x and y it is
    // false and both stay 0, while the size is still used. Without a usable size there is no
    // placement at all, and text that is not JSON gives the same empty result, not an exception.
    const Case cases[] = {
        {R"({"window": {"x": 10, "y": 20, "width": 450, "height": 800, "fullScreen": true}})",
         WindowPlacement{10, 20, true, 450, 800, true}},
        {R"({"window": {"width": 450, "height": 800}})", WindowPlacement{0, 0, false, 450, 800, false}},
        {R"({"window": {"x": 10, "width": 450, "height": 800}})",  // half a position is none
         WindowPlacement{0, 0, false, 450, 800, false}},
        {R"({"window": {"width": 0, "height": 800}})", std::nullopt},
        {R"({"window": {"width": "wide", "height": 800}})", std::nullopt},
        {R"({"window": 5})", std::nullopt},
        {R"({})", std::nullopt},
        {"broken", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowMemory::FromJsonText(c.text), c.expected) << c.text;
    }
}

// Three writers put their entries into the same file one after another, and all three are read
// back at the end. A writer that replaced the whole file would lose the entries made before it.
TEST(WindowMemory, SavesBesideTheAddressesAndTheControls) {
    engine::test::TempFolder folder;
    // The value is passed as JSON text, so a string carries its own quotes.
    ASSERT_TRUE(SettingsFile::WriteEntry(folder.path(), "supportEmail", R"("mailto:help@example.org")"));
    ControlBindings controls = ControlBindings::Load(folder.path());
    controls.Bind(ControlAction::Go, engine::input::Key::J);
    ASSERT_TRUE(controls.Save());
    // A negative x is a real position and must survive the round trip.
    WindowPlacement placed{-30, 40, true, 500, 880, false};
    ASSERT_TRUE(WindowMemory::Save(folder.path(), placed));
    EXPECT_FALSE(WindowMemory::Save(folder.path(), WindowPlacement{}));  // no size: kept as it was

    EXPECT_EQ(WindowMemory::Load(folder.path()), placed);
    EXPECT_EQ(ControlBindings::Load(folder.path()).Get(ControlAction::Go).key, engine::input::Key::J);
    EXPECT_EQ(Settings::Load(folder.path()).supportEmail, "mailto:help@example.org");
}

// SaveIfMoved compares the remembered placement with the present one and returns whether it wrote.
// With nothing remembered it writes, so the first start leaves an entry.
TEST(WindowMemory, AWindowLeftWhereItOpenedIsNotWrittenAgain) {
    engine::test::TempFolder folder;
    const WindowPlacement opened{10, 20, true, 500, 880, false};
    WindowPlacement moved = opened;
    moved.x = 300;
    EXPECT_TRUE(WindowMemory::SaveIfMoved(folder.path(), std::nullopt, opened));  // the first start
    EXPECT_FALSE(WindowMemory::SaveIfMoved(folder.path(), opened, opened));
    EXPECT_EQ(WindowMemory::Load(folder.path()), opened);
    EXPECT_TRUE(WindowMemory::SaveIfMoved(folder.path(), opened, moved));
    EXPECT_EQ(WindowMemory::Load(folder.path()), moved);
    WindowPlacement full = moved;
    // Position and size stay the same here: a change of full screen alone is enough for a write.
    full.fullScreen = true;
    EXPECT_TRUE(WindowMemory::SaveIfMoved(folder.path(), moved, full));
    EXPECT_EQ(WindowMemory::Load(folder.path()), full);
}

}  // namespace
}  // namespace app
