#pragma once

#include "engine/core/component.h"

namespace menus {

// The music showcase ("Menu.Showcase.Music"): the game's soundtrack with links to four music
// services (greyed out when the game has no web address), and the way on.
class ShowcaseMusic : public engine::Component {
public:
    void OpenSpotifyAlbum();
    void OpenAppleMusicAlbum();
    void OpenAmazonMusicAlbum();
    void OpenYouTubeAlbum();
    void ExitShowcase();

protected:
    void Start() override;
};

}  // namespace menus
