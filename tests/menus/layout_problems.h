#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace menus::test {

// A screen size in pixels.
struct Screen {
    int width, height;
};

// What is wrong with the screen as it stands, laid out on the real text metrics: one line per
// fault. Texts must fit their boxes; buttons must stay on the screen, in view in their lists
// without scrolling, and clear of the other buttons of their canvas (a modal on a canvas of
// its own lies over the screen by design).
std::vector<std::string> LayoutProblems(engine::World& world, Screen screen);

}  // namespace menus::test
