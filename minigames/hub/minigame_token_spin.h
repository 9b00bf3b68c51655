#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine::anim {
class ParticleSystem;
}
namespace engine::ui {
class Label;
class RectTransform;
}  // namespace engine::ui

namespace minigames {

// The token spin screen: when it starts it takes one minigame token, draws the minigame to
// play (never one of the last four spins) and then steps a highlight through the eight
// minigame icons, fast at first and slowing down, until it lands on the drawn one; 2 s later
// the minigame loads. A safety time-out loads it 20 s after the start whatever happened.
class MinigameTokenSpin : public engine::Component {
public:
    static constexpr int NUM_SWAP_ROUNDS = 5;
    static constexpr float START_SWAP_TIMER = 0.4f;
    static constexpr float END_SWAP_TIMER = 0.775f;
    static constexpr float ELLIPSIS_INTERVAL = 0.5f;
    static constexpr float CAUTION_SECONDS = 20.0f;
    static constexpr float LOAD_DELAY = 2.0f;

    // Configured: one icon per minigame (entry i for minigame i + 1), exactly one shown.
    std::vector<engine::Object*> icons;
    engine::anim::ParticleSystem* particles1 = nullptr;
    engine::anim::ParticleSystem* particles2 = nullptr;
    engine::ui::Label* title = nullptr;
    engine::Object* loadingIcon = nullptr;
    // Shown when the choice lands: a twinkle round the chosen game that removes itself.
    engine::WeakRef<engine::Object> sparkles;
    // The spacer above the content that keeps it clear of the top safe area.
    engine::ui::RectTransform* topSpacer = nullptr;

    // The minigames a spin may draw after the given history (most recent first, 0 = none):
    // 1..8 less the first match of each of the last four results.
    static std::vector<int> Candidates(const std::array<std::uint8_t, 4>& lastFour);
    // Seconds to the next step with `swapsRemaining` steps still to make: b cubed, b mapped
    // from 1 -> END_SWAP_TIMER to 20 -> START_SWAP_TIMER (clamped).
    static float StepSeconds(int swapsRemaining);
    // `text` followed by `ellipsisCount` full stops.
    std::string AddEllipsis(const std::string& text) const;

    // Draws from the candidates after the stored history and stores the draw.
    int GetRandomMinigame();
    // The draw, 1 when it falls outside 1..8.
    int GetMinigameToPlay();
    void ActivateNextIcon();
    // Loads the drawn minigame once; later calls do nothing.
    void LoadMinigame();

    int currentIndex() const { return currentIndex_; }
    int minigameToPlay() const { return minigameToPlay_; }
    int totalSwaps() const { return totalSwaps_; }
    int swapsRemaining() const { return swapsRemaining_; }
    bool loadedMinigame() const { return loadedMinigame_; }
    bool minigameSelected() const { return minigameSelected_; }
    bool cautionTimerTriggered() const { return cautionTimerTriggered_; }
    int loadRequests() const { return loadRequests_; }

protected:
    void Start() override;
    void Update() override;

private:
    void SetIconActive(int index, bool active);

    int currentIndex_ = 0;
    float swapTimer_ = START_SWAP_TIMER;
    int minigameToPlay_ = 1;
    int totalSwaps_ = 0;
    int swapsRemaining_ = 0;
    bool loadedMinigame_ = false;
    bool minigameSelected_ = false;
    float ellipsisTimer_ = 0.0f;
    int ellipsisCount_ = 0;
    float cautionTimer_ = CAUTION_SECONDS;
    bool cautionTimerTriggered_ = false;
    int loadRequests_ = 0;
};

}  // namespace minigames
