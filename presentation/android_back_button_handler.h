#pragma once

#include <string>

#include "engine/core/component.h"

namespace presentation {

// The back key of a simple screen: when the key goes down (and the application object
// answers it: no window over the screen), the button click sounds and `sceneToLoad` loads.
// An empty scene name leaves the key unanswered.
class AndroidBackButtonHandler : public engine::Component {
public:
    std::string sceneToLoad;

protected:
    void Update() override;
};

}  // namespace presentation
