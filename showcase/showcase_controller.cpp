/*
 * Holds the showcase's counters and turns presses, slider moves and elapsed time into label texts
 * and animations. The scene's parts arrive as raw pointers through setters and are not owned here;
 * the single ones are tested for null before use, so a part may be left out, but entries of
 * bursts_ are not. Burst, FlipCard and RowPressed go through Click, which counts the press and
 * plays the sound.
 */
#include "showcase/showcase_controller.h"

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/tween_system.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/render_system.h"
#include "engine/ui/label.h"

namespace showcase {

namespace {

// The waiting dots: one dimmed dot walks along.
const char* const ELLIPSIS[3] = {
    "Working<alpha=#40>.<alpha=#FF>.<alpha=#FF>.",
    "Working<alpha=#FF>.<alpha=#40>.<alpha=#FF>.",
    "Working<alpha=#FF>.<alpha=#FF>.<alpha=#40>.",
};
constexpr float ELLIPSIS_STEP_SECONDS = 0.5f;

}  // namespace

// Loads into a local atlas and replaces atlas_ only on success, so a failed call leaves an earlier
// atlas in place.
bool ShowcaseController::LoadAtlas(const std::filesystem::path& folder) {
    engine::render::RenderSystem* render = engine::render::RenderSystem::Of(runtime());
    if (!render) return false;
    auto atlas = std::make_unique<engine::render::SpriteAtlas>(render->device());
    engine::render::AtlasScale scale =
        engine::render::ChooseAtlasScale(render->layout().gameArea.height);
    if (!atlas->Load(folder, scale)) return false;
    atlas_ = std::move(atlas);
    return true;
}

std::shared_ptr<const engine::render::Sprite> ShowcaseController::Sprite(
    std::string_view name) const {
    return atlas_ ? atlas_->Get(name) : nullptr;
}

// A comma goes in wherever the digits still to come are a multiple of three: in 1250 that is
// before the 2, giving 1,250. The test i > 0 stops 250 from starting with a comma, and the sign is
// added last so that it is not counted as a digit.
std::string ShowcaseController::FormatNumber(long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

void ShowcaseController::SetCoinLabel(engine::ui::Label* label) {
    coinLabel_ = label;
    ShowCoins();
}

void ShowcaseController::ShowCoins() {
    if (coinLabel_) coinLabel_->SetText("x " + FormatNumber(coins_));
}

void ShowcaseController::Start() {
    // The panel slides in as the scene opens, the card turns over and a first burst goes off,
    // so a screenshot a second in shows everything moving.
    if (panel_) panel_->SetBool("display", true);
    // The delayed callbacks read card_ and bursts_ when they fire, not when they are scheduled.
    Invoke(0.6f, [this] {
        if (card_) card_->SetBool("show", true);
    });
    Invoke(0.85f, [this] {
        for (auto* p : bursts_) {
            p->Stop(true);
            p->Play();
        }
    });
    // Update first changes the text after half a second, so the opening step is set here.
    if (ellipsis_) ellipsis_->SetText(ELLIPSIS[0]);
}

void ShowcaseController::Update() {
    ellipsisTimer_ += runtime().time().deltaTime();
    if (ellipsisTimer_ > ELLIPSIS_STEP_SECONDS) {
        // Restarting from zero drops any excess time, so a long frame advances the dots by one
        // step at most.
        ellipsisTimer_ = 0.0f;
        ellipsisStep_ = (ellipsisStep_ + 1) % 3;
        if (ellipsis_) ellipsis_->SetText(ELLIPSIS[ellipsisStep_]);
    }
}

void ShowcaseController::Click() {
    ++clicks_;
    // The sound is optional, and calling an empty std::function would throw.
    if (clickSound_) clickSound_();
}

void ShowcaseController::Burst() {
    Click();
    coins_ += COINS_PER_BURST;
    ShowCoins();
    for (auto* p : bursts_) {
        p->Stop(true);
        p->Play();
    }
    if (coinIcon_) {
        auto& tweens = engine::anim::TweenSystem::Of(runtime());
        // A press during a running pulse would otherwise start from a half-grown icon. Ending the
        // old tween and resetting the scale to 1 lets each pulse grow to 1.35 and come back.
        tweens.KillTweensOf(*coinIcon_, false);
        coinIcon_->transform().SetLocalScale({1, 1, 1});
        tweens.Scale(*coinIcon_, 1.35f, 0.12f).SetLoops(2, engine::anim::Tween::LoopType::PingPong);
    }
}

void ShowcaseController::FlipCard() {
    Click();
    // The animator's own parameter holds the card's side, so this toggle also follows the change
    // made by the timer in Start.
    if (card_) card_->SetBool("show", !card_->GetBool("show"));
}

void ShowcaseController::VolumeChanged(float volume) {
    if (volumeLabel_) {
        // Rounds to the nearest whole number, halves away from zero, so 49.5 shows as 50.
        volumeLabel_->SetText("Volume <color=#ffd166>" + FormatNumber(std::lround(volume)) +
                              "</color>");
    }
}

void ShowcaseController::RowPressed(engine::Object& row) {
    Click();
    auto& tweens = engine::anim::TweenSystem::Of(runtime());
    tweens.KillTweensOf(row, false);
    row.transform().SetLocalScale({1, 1, 1});
    tweens.Scale(row, 1.04f, 0.08f).SetLoops(2, engine::anim::Tween::LoopType::PingPong);
}

}  // namespace showcase
