#include "presentation/loading_spinner.h"

#include <cmath>
#include <numbers>

#include "engine/anim/animator.h"
#include "engine/anim/common_states.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "presentation/loading_icon_image.h"
#include "presentation/pending_ellipsis.h"

namespace presentation::kit {

namespace anim = engine::anim;
using engine::Object;
using engine::Vec3;

namespace {

// A dot's loop: lit and full size at its start, shrinking and fading to a faint small dot.
void Pulse(Object& dot) {
    auto* animator = dot.AddComponent<anim::Animator>();
    anim::PlayOptions play;
    play.duration = LoadingRing::PERIOD_SECONDS;
    play.loop = true;
    play.cycleOffsetParameter = LoadingIconImage::PARAMETER;
    play.tracks.push_back({"", anim::TweenProperty::LocalScale, anim::TweenValue::Of(Vec3{1, 1, 1}),
                           anim::TweenValue::Of(Vec3{0.55f, 0.55f, 1}), 0.0f, 1.0f,
                           anim::Ease::OutCubic});
    play.tracks.push_back({"", anim::TweenProperty::Alpha, anim::TweenValue::Of(1.0f),
                           anim::TweenValue::Of(0.3f), 0.0f, 1.0f, anim::Ease::OutCubic});
    anim::BuildPlay(*animator, play);
    // Hiding and showing the ring again keeps every dot's place in the chase.
    animator->SetKeepStateOnDisable(true);
    animator->SetUnscaledTime(true);
}

}  // namespace

Object* LoadingSpinner(engine::World& world, const std::string& name, Object* parent,
                       float diameter) {
    engine::ui::RectTransform* ring =
        engine::ui::CreateUiObject(world, name, parent, {diameter, diameter});
    const float dotSize = diameter * 0.26f;
    const float radius = (diameter - dotSize) * 0.5f;
    for (int k = 0; k < LoadingRing::DOTS; ++k) {
        // Clockwise from the top.
        const float angle = std::numbers::pi_v<float> * (0.5f - 2.0f * k / LoadingRing::DOTS);
        engine::ui::Image* dot = Picture(world, "Dot", &ring->object(), {dotSize, dotSize},
                                         LoadingRing::DOT_SPRITE);
        dot->rectTransform().SetAnchoredPosition(
            {radius * std::cos(angle), radius * std::sin(angle)});
        Pulse(dot->object());
        // Dot k lights k steps after the first: it starts that far short of a whole loop.
        dot->object().AddComponent<LoadingIconImage>()->offset =
            1.0f - static_cast<float>(k) / LoadingRing::DOTS;
    }
    return &ring->object();
}

Object* PendingCaption(engine::World& world, const std::string& name, Object* parent,
                       const std::string& word, float fontSize, Look look, Vec2 at) {
    engine::ui::RectTransform* caption =
        engine::ui::CreateUiObject(world, name, parent, {fontSize * 8.0f, fontSize * 1.6f});
    caption->SetAnchoredPosition(at);
    // The word ends a little left of the middle and the dots start there, so the whole reads
    // centred while the dots' width stays put as the dim one walks.
    const Vec2 half{fontSize * 4.0f, fontSize * 1.6f};
    const float shift = fontSize * 0.6f;
    Text(world, "Word", &caption->object(), half, word, fontSize, look,
         {-half.x * 0.5f + shift, 0}, engine::ui::TextAnchor::MiddleRight);
    engine::ui::Label* dots = Text(world, "Ellipsis", &caption->object(), half,
                                   PendingEllipsis::FIRST, fontSize, look,
                                   {half.x * 0.5f + shift, 0}, engine::ui::TextAnchor::MiddleLeft);
    dots->object().AddComponent<PendingEllipsis>();
    return &caption->object();
}

}  // namespace presentation::kit
