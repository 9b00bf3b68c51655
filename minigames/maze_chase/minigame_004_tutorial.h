#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace minigames::maze_chase {

class MiniGame004Controller;

// The maze's first-visit hint: a pointer (and its line of text) shown until the maze has had its first touch, then
// never again (a bit of the progress store remembers it).
class Minigame004Tutorial : public engine::Component {
public:
    static constexpr std::uint8_t TUTORIAL_FLAG_BIT = 12;
    static constexpr int TUTORIAL_DATA_POINT = 109;  // the progress store's tutorial flags

    engine::Object* pointer = nullptr;
    engine::Object* helper = nullptr;  // the line of text beside it, may be null
    MiniGame004Controller* levelController = nullptr;

    bool IsCompleted() const { return tutorialAlreadyCompleted_; }

protected:
    void Start() override;
    void Update() override;

private:
    bool tutorialAlreadyCompleted_ = false;
};

}  // namespace minigames::maze_chase
