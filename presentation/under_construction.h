#pragma once

#include "engine/core/component.h"

namespace presentation {

// The component of a placeholder screen: it silences the music when the scene starts, and
// its buttons open the maker's pages (each plays the click and answers whether the page
// could be opened: false when the game has no web address configured).
class UnderConstruction : public engine::Component {
public:
    bool OpenFeedbackURL();
    bool OpenYouTubeURL();
    bool OpenTwitterURL();
    bool OpenFacebookURL();
    bool OpenInstagramURL();

    // Whether the game has web links at all; screens hide link buttons otherwise.
    static bool LinksAvailable();

protected:
    void Start() override;
};

}  // namespace presentation
