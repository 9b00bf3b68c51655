#pragma once

#include "engine/core/component.h"

namespace app {

// Asks the application's music player for a song when its scene starts (a song already
// playing goes on without a restart).
class SceneMusic : public engine::Component {
public:
    int song = 0;  // a MusicManager song number

protected:
    void Start() override;
};

}  // namespace app
