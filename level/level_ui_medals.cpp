// The medal award of the level screen: the modal with the medals gained, the coin bonus
// animation, and the bonus shown in the completion window once the animation is over.
#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "level/coin_bonus_animation.h"
#include "level/level_sounds.h"
#include "level/level_state.h"
#include "level/level_ui.h"
#include "level/medal_award.h"
#include "presentation/fit_text.h"
#include "presentation/ui_kit.h"

namespace level {

namespace kit = presentation::kit;

using app::GlobalState;

namespace {

namespace ui = engine::ui;
using engine::Object;

constexpr float MEDAL_TITLE_FONT = 64.0f;

std::string Plus(std::uint32_t value) {
    return "+" + GlobalState::FormatNumber(value);
}

// Re-shows an object (its appear animation starts again).
void Reshow(Object* object) {
    if (!object) return;
    object->SetActive(false);
    object->SetActive(true);
}

}  // namespace

void BuildMedalAward(engine::World& world, LevelUI& screen) {
    Object* modals = &screen.modalsCanvas->object();
    Object* w = &kit::Modal(world, "MedalAwardedModal", modals, {1200, 1000})->object();
    screen.medalAwardedModal = w->parent();
    screen.medalTitleText =
        kit::Text(world, "Title", w, {1100, 160}, "", MEDAL_TITLE_FONT, kit::Look::Title, {0, 340});
    // The longest award ("Bronze, Silver, and Gold Medals Awarded!") shrinks to the window.
    presentation::FitText::AddTo(*screen.medalTitleText, MEDAL_TITLE_FONT, MEDAL_TITLE_FONT * 0.5f);
    const char* sprites[3] = {"UI.Medal.Bronze", "UI.Medal.Silver", "UI.Medal.Gold"};
    for (int i = 0; i < 3; ++i) {
        ui::Image* medal = kit::Picture(world, "Medal", w, {260, 260}, sprites[i]);
        medal->rectTransform().SetAnchoredPosition({(static_cast<float>(i) - 1.0f) * 300.0f, 90});
        screen.medalPictures[i] = &medal->object();
    }
    screen.medalCoinBonusMultiplier =
        kit::Text(world, "Multiplier", w, {400, 100}, "", 64, kit::Look::OnPanel, {0, -110});
    screen.medalNextGoalText =
        kit::Text(world, "NextGoal", w, {1100, 100}, "", 54, kit::Look::OnPanel, {0, -210});
    LevelUI* s = &screen;
    screen.medalContinueButton = kit::WindowButton(world, "Continue", w, {0, -360}, "OK",
                                                   LevelButtonStyle("UI.Button.Medium"),
                                                   [s] { s->ContinueAfterMedalAwarded(); });
    screen.medalAwardedModal->SetActive(false);
    // The coin bonus flies to the header's coin count.
    screen.medalCoinBonusAnimation =
        BuildCoinBonusAnimation(world, modals, LevelUI::HeaderCoinIconCentre());
}

void LevelUI::StartMedalsAwardedWorkflow() {
    GlobalState* g = GlobalState::instance;
    if (!g || !state_ || !g->ShowMedals()) return;
    MedalAward award = DescribeMedalAward(state_->GetMedalAtStart(), state_->GetMedalAtFinish());
    // The medals gained side by side, centred in the window.
    bool shown[3] = {award.bronze, award.silver, award.gold};
    int count =
        static_cast<int>(shown[0]) + static_cast<int>(shown[1]) + static_cast<int>(shown[2]);
    int slot = 0;
    for (int i = 0; i < 3; ++i) {
        if (!medalPictures[i]) continue;
        medalPictures[i]->SetActive(shown[i]);
        if (!shown[i]) continue;
        float x = (static_cast<float>(slot++) - static_cast<float>(count - 1) * 0.5f) * 300.0f;
        if (auto* rect = medalPictures[i]->GetComponent<ui::RectTransform>())
            rect->SetAnchoredPosition({x, 90});
    }
    if (medalTitleText) {
        medalTitleText->SetText(award.title);
        // Fitted now: the modal comes up this frame, before the title's own check runs.
        if (auto* fit = medalTitleText->object().GetComponent<presentation::FitText>()) fit->Fit();
    }
    if (medalCoinBonusMultiplier) {
        medalCoinBonusMultiplier->SetText(award.multiplier);
        medalCoinBonusMultiplier->object().SetActive(!award.multiplier.empty());
    }
    if (medalNextGoalText && !state_->isDailyPuzzle) {
        medalNextGoalText->SetText(
            MedalNextGoalText(state_->SceneIsMinigame(), state_->GetMedalAtFinish()));
    }
    if (award.awarded > 0 && medalAwardedModal) {
        medalAwardInProgress_ = true;
        medalAwardedModal->SetActive(true);
        g->EnableRespondingToAndroidBackButton(false);
    }
}

void LevelUI::ContinueAfterMedalAwarded() {
    if (medalAwardedModal) medalAwardedModal->SetActive(false);
    GlobalState* g = GlobalState::instance;
    if (!g) return;
    g->SetCoinRewardCallback([this] {
        medalAwardInProgress_ = false;
        if (medalCoinBonusAnimation) medalCoinBonusAnimation->SetActive(false);
        GlobalState* app = GlobalState::instance;
        if (app) app->EnableRespondingToAndroidBackButton(true);
        // The level state added the bonus at completion; this only presents it.
        std::string bonus = Plus(state_ ? state_->GetMedalCoinBonus() : 0);
        if (minigameRewardedCoinBonusText) minigameRewardedCoinBonusText->SetText(bonus);
        Reshow(minigameRewardedCoinBonus);
        if (coinRewardText) coinRewardText->SetText(bonus);
        Reshow(coinReward);
        UpdateNumCoins();
        UpdateMinigameNewCoinTotal(app ? app->GetRuns() : 0);
        PlaySoundEffect("coinCollect", 1.0f, 1.0f, 0.0f);
    });
    if (medalCoinBonusAnimation) medalCoinBonusAnimation->SetActive(true);
}

}  // namespace level
