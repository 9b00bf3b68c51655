#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace app {

// A short line across the top of the screen above every scene ("Progress could not be saved:
// the disk is full"), kept through scene changes and gone after a few seconds of real time.
class SaveNotice : public engine::Component {
public:
    static constexpr float SHOW_SECONDS = 5.0f;

    float remaining = SHOW_SECONDS;

protected:
    void Update() override;
};

// Builds the notice in `world`; returns its root object.
engine::Object* ShowSaveNotice(engine::World& world, const std::string& text);

}  // namespace app
