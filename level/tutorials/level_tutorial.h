#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Object;
}

namespace level {

class LevelState;
class PieceDemo;

// What the level tutorials share: one blocking window over the level (UIBlocker and Modal1,
// often with a piece demonstration inside), shown once. When the scene starts a tutorial that
// was done (its bit of the tutorial flags set) destroys its demonstration and hides itself;
// otherwise it tells the level state a tutorial is in progress and that nothing may pulse.
// Closing it (its window's button) clicks, hides the window and the blocker, destroys the
// demonstration, lets the level go on and sets the tutorial's bit, so it never shows again.
class LevelTutorial : public engine::Component {
public:
    engine::Object* UIBlocker = nullptr;
    engine::Object* Modal1 = nullptr;
    engine::WeakRef<PieceDemo> pieceDemo;
    // The bit of data point 109 this tutorial owns.
    std::uint8_t flagBitNum = 0;

    // Bound to the window's button.
    void CloseModal1() { CloseTutorial(); }
    void CloseTutorial();
    // Whether this tutorial was done before (its bit set); false without a progress store.
    virtual bool WasDone() const;
    bool IsShowing() const { return showing_; }

protected:
    void Start() override;
    // The windows to hide on closing, beside Modal1 and the blocker.
    virtual void HideWindows();
    void DestroyDemo();
    LevelState* State() const;
    void SetBit() const;

    bool showing_ = false;
};

// Level 2: the switch must point left; the window shows a switch flipping its marbles.
class TutorialOneCup002 : public LevelTutorial {
public:
    static constexpr std::uint8_t FLAG_BIT = 2;
    TutorialOneCup002() { flagBitNum = FLAG_BIT; }
};

// Level 11: two alternative windows (spare pieces, and coins); closing either ends it.
class TutorialOneCup011 : public LevelTutorial {
public:
    static constexpr std::uint8_t FLAG_BIT = 5;
    engine::Object* Modal2 = nullptr;
    TutorialOneCup011() { flagBitNum = FLAG_BIT; }
    void CloseModal2() { CloseTutorial(); }
    // The first window's second button: the other window instead (the tutorial goes on).
    void ShowModal2();

protected:
    void HideWindows() override;
};

// Level 21: pieces of every kind in one machine.
class TutorialOneCup021 : public LevelTutorial {
public:
    static constexpr std::uint8_t FLAG_BIT = 7;
    TutorialOneCup021() { flagBitNum = FLAG_BIT; }
};

// The window of the level where a part kind first appears; its bit is configured.
class TutorialSimpleBlockingModal : public LevelTutorial {};

}  // namespace level
