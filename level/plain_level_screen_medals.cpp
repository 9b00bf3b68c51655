// The medal award of the plain level screen: the modal, the coin bonus animation and the
// bonus shown in the completion window once the animation is over.
#include "app/global_state.h"
#include "engine/anim/animator.h"
#include "engine/anim/common_states.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "level/level_sounds.h"
#include "level/level_state.h"
#include "level/medal_award.h"
#include "level/plain_level_screen.h"
#include "themes/load_color_from_current_theme.h"
#include "themes/load_sprite_from_current_theme.h"

namespace level {

using app::GlobalState;

namespace {

namespace ui = engine::ui;
using engine::Object;
using engine::Vec2;
using engine::render::Color;

// Slicing and a preserved aspect are alternatives here: a window frame has to fill its size, while
// a medal or coin must keep its shape.
ui::Image* Picture(engine::World& world, const char* name, Object* parent, Vec2 size,
                   const std::string& sprite, bool sliced = false) {
    ui::Image* image = ui::CreateImage(world, name, parent, size, Color::White());
    if (sliced) {
        image->SetSlicedBySprite();
    } else {
        image->SetPreserveAspect(true);
    }
    auto* follower = image->object().AddComponent<themes::LoadSpriteFromCurrentTheme>();
    follower->spriteAtlasIndex = themes::Theme::ATLAS_UI;
    follower->spriteNameOverride = sprite;
    return image;
}

// Starts with an empty text, so a caption shows nothing until SetText is called. The position is
// relative to the parent's anchor point.
ui::Label* Caption(engine::World& world, const char* name, Object* parent, Vec2 size, Vec2 at,
                   float fontSize, bool title, int gradient = 1) {
    ui::Label* label = ui::CreateLabel(world, name, parent, size, "", fontSize);
    label->SetRaycastTarget(false);
    label->SetWrapping(false);
    label->rectTransform().SetAnchoredPosition(at);
    auto* look = label->object().AddComponent<themes::LoadColorGradientFromCurrentTheme>();
    look->isTitle = title;
    look->isText = !title;
    look->gradientNumber = gradient;
    return label;
}

// The sign is added whatever the value, so zero gets a plus as well.
std::string Plus(std::uint32_t value) { return "+" + GlobalState::FormatNumber(value); }

}  // namespace

// Needs modalsCanvas, and builds the coin reward only if the completion window exists. Both award
// objects are left switched off: StartMedalsAwardedWorkflow shows the modal, and
// ContinueAfterMedalAwarded then swaps it for the coin animation.
void BuildMedalAward(engine::World& world, PlainLevelScreen& screen) {
    Object* modals = &screen.modalsCanvas->object();
    ui::Image* shade = ui::CreateImage(world, "MedalAwardedModal", modals, {},
                                       Color{0.0f, 0.0f, 0.0f, 0.55f});
    shade->rectTransform().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The field holds the shade, so switching it also switches the window and its contents.
    screen.medalAwardedModal = &shade->object();
    ui::Image* window = Picture(world, "Window", &shade->object(), {1200, 1000}, "UI.Window", true);
    engine::anim::BuildAppear(*window->object().AddComponent<engine::anim::Animator>());
    Object* w = &window->object();
    screen.medalTitleText = Caption(world, "Title", w, {1100, 160}, {0, 340}, 64, true);
    // Bronze, silver, gold is also the order of the flags in StartMedalsAwardedWorkflow, which
    // uses the same index into medalPictures. Change both together.
    const char* sprites[3] = {"UI.Medal.Bronze", "UI.Medal.Silver", "UI.Medal.Gold"};
    for (int i = 0; i < 3; ++i) {
        ui::Image* medal = Picture(world, "Medal", w, {260, 260}, sprites[i]);
        // A starting row at -300, 0 and 300; the workflow moves the shown medals so they stay
        // centred.
        medal->rectTransform().SetAnchoredPosition({(static_cast<float>(i) - 1.0f) * 300.0f, 90});
        screen.medalPictures[i] = &medal->object();
    }
    screen.medalCoinBonusMultiplier =
        Caption(world, "Multiplier", w, {400, 100}, {0, -110}, 64, false);
    screen.medalNextGoalText = Caption(world, "NextGoal", w, {1100, 100}, {0, -210}, 54, false);
    ui::Button* ok = ui::CreateButton(world, "Continue", w, {420, 170}, "OK");
    auto* okImage = ok->object().GetComponent<ui::Image>();
    okImage->SetSlicedBySprite();
    auto* okLook = ok->object().AddComponent<themes::LoadSpriteFromCurrentTheme>();
    okLook->spriteAtlasIndex = themes::Theme::ATLAS_UI;
    okLook->spriteNameOverride = "UI.Button.Medium";
    if (auto* label = ok->object().GetComponentInChildren<ui::Label>()) {
        label->SetFontSize(58);
        label->SetColor(Color::White());
    }
    ok->object().GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -360});
    PlainLevelScreen* s = &screen;
    ok->onClick.AddListener([s] { s->ContinueAfterMedalAwarded(); });
    screen.medalContinueButton = ok;
    // Switched off after the OK caption has been looked up, since that search goes through active
    // children.
    shade->object().SetActive(false);

    // The coin bonus: a big coin with "+100" that pops up and, once shown, hands over.
    ui::Image* coin = Picture(world, "MedalCoinBonus", modals, {360, 360}, "UI.Coin.Big");
    ui::Label* bonus = Caption(world, "Bonus", &coin->object(), {500, 140}, {0, -250}, 96, true);
    bonus->SetText(Plus(100));
    coin->object().AddComponent<CoinBonusAnimation>();
    auto* pop = coin->object().AddComponent<engine::anim::Animator>();
    engine::anim::AppearOptions options;
    options.duration = 1.2f;
    engine::anim::BuildAppear(*pop, options);
    // Attached to the state that follows the 1.2-second appearance, so the handover does not cut
    // the pop short. The state must already have been created by BuildAppear.
    pop->FindState("Shown")->behaviours.push_back(std::make_unique<CoinBonusAnimationEndState>());
    coin->object().SetActive(false);
    screen.medalCoinBonusAnimation = &coin->object();

    // The bonus beside the completion window's buttons.
    if (screen.levelComplete) {
        // As a child of the completion window the reward moves and hides with it. At -180 and 110
        // high it reaches down to -235, just above the buttons, whose top edge is at -245.
        ui::Image* reward =
            Picture(world, "CoinReward", screen.levelComplete, {110, 110}, "UI.Icon.Coin");
        reward->rectTransform().SetAnchoredPosition({-90, -180});
        screen.coinRewardText = Caption(world, "Text", &reward->object(), {300, 100}, {190, 0}, 64,
                                        false);
        reward->object().SetActive(false);
        screen.coinReward = &reward->object();
    }
}

// Compares the medal at the start of the level with the one at the finish. Pictures and texts are
// filled in even when nothing was gained, but the modal opens only for at least one new medal.
// Without a level state, or with medals turned off, nothing changes.
void PlainLevelScreen::StartMedalsAwardedWorkflow() {
    GlobalState* g = GlobalState::instance;
    if (!g || !state_ || !g->ShowMedals()) return;
    MedalAward award = DescribeMedalAward(state_->GetMedalAtStart(), state_->GetMedalAtFinish());
    // The medals gained side by side, centred in the window.
    bool shown[3] = {award.bronze, award.silver, award.gold};
    int count = static_cast<int>(shown[0]) + static_cast<int>(shown[1]) + static_cast<int>(shown[2]);
    int slot = 0;
    for (int i = 0; i < 3; ++i) {
        if (!medalPictures[i]) continue;
        medalPictures[i]->SetActive(shown[i]);
        if (!shown[i]) continue;
        // The slot advances only for shown medals, so there are no holes in the row. With silver
        // and gold gained, count is 2 and the positions are (0 - 0.5) * 300 = -150 and (1 - 0.5) *
        // 300 = 150; a single medal lands at 0.
        float x = (static_cast<float>(slot++) - static_cast<float>(count - 1) * 0.5f) * 300.0f;
        if (auto* rect = medalPictures[i]->GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({x, 90});
    }
    if (medalTitleText) medalTitleText->SetText(award.title);
    if (medalCoinBonusMultiplier) {
        medalCoinBonusMultiplier->SetText(award.multiplier);
        // An empty multiplier hides the label; a later award with a multiplier switches it back
        // on.
        medalCoinBonusMultiplier->object().SetActive(!award.multiplier.empty());
    }
    // A daily puzzle skips the next goal, which leaves the label as it was.
    if (medalNextGoalText && !state_->isDailyPuzzle) {
        medalNextGoalText->SetText(
            MedalNextGoalText(state_->SceneIsMinigame(), state_->GetMedalAtFinish()));
    }
    if (award.awarded > 0 && medalAwardedModal) {
        // Stays set through the modal and the coin animation; the reward callback clears it.
        medalAwardInProgress_ = true;
        medalAwardedModal->SetActive(true);
        // The back button stays off until the reward callback turns it on again, so any new way
        // out of this sequence must do that too.
        g->EnableRespondingToAndroidBackButton(false);
    }
}

void PlainLevelScreen::ContinueAfterMedalAwarded() {
    if (medalAwardedModal) medalAwardedModal->SetActive(false);
    GlobalState* g = GlobalState::instance;
    if (!g) return;
    // Registered before the animation is switched on, so the callback is in place when the
    // animation hands over. It captures this screen, which therefore has to be alive when the
    // callback runs.
    g->SetCoinRewardCallback([this] {
        medalAwardInProgress_ = false;
        if (medalCoinBonusAnimation) medalCoinBonusAnimation->SetActive(false);
        // The instance is looked up again because this runs later, when the pointer tested above
        // may no longer be current.
        if (GlobalState* app = GlobalState::instance) app->EnableRespondingToAndroidBackButton(true);
        std::string bonus = Plus(state_ ? state_->GetMedalCoinBonus() : 0);
        if (coinReward) {
            // Switching off first makes the next line a real activation even if the reward was
            // already visible, so whatever starts on activation starts again.
            coinReward->SetActive(false);
            coinReward->SetActive(true);
        }
        if (coinRewardText) coinRewardText->SetText(bonus);
        UpdateNumCoins();
        PlaySoundEffect("coinCollect", 1.0f, 1.0f, 0.0f);
    });
    if (medalCoinBonusAnimation) medalCoinBonusAnimation->SetActive(true);
}

}  // namespace level
