#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"

namespace engine::anim {
class Animator;
class ParticleSystem;
}  // namespace engine::anim
namespace engine::ui {
class Label;
}

namespace showcase {

// The showcase's own state and reactions: it owns the scene's sprite atlas, counts the coins
// the burst button earns, drives the waiting dots and answers the buttons. Lives on the
// scene's root object "Showcase".
class ShowcaseController : public engine::Component {
  public:
    static constexpr int COINS_PER_BURST = 25;

    // Loads the atlas at the scale the screen wants; false (and plain colours instead of
    // sprites) without a render system or when the folder cannot be read.
    bool LoadAtlas(const std::filesystem::path& folder);
    // A sprite of the atlas, or null.
    std::shared_ptr<const engine::render::Sprite> Sprite(std::string_view name) const;

    void SetClickSound(std::function<void()> sound) { clickSound_ = std::move(sound); }
    void SetCoinLabel(engine::ui::Label* label);
    void SetCoinIcon(engine::Object* icon) { coinIcon_ = icon; }
    void SetEllipsis(engine::ui::Label* label) { ellipsis_ = label; }
    void AddBurst(engine::anim::ParticleSystem* particles) { bursts_.push_back(particles); }
    void SetPanel(engine::anim::Animator* panel) { panel_ = panel; }
    void SetCard(engine::anim::Animator* card) { card_ = card; }
    void SetVolumeLabel(engine::ui::Label* label) { volumeLabel_ = label; }

    int coins() const { return coins_; }
    int clicks() const { return clicks_; }

    // Button and slider handlers.
    void Burst();
    void FlipCard();
    void VolumeChanged(float volume);
    void RowPressed(engine::Object& row);
    void Click();

    // "1,250" for 1250: whole numbers with thousands separators.
    static std::string FormatNumber(long value);

  protected:
    void Start() override;
    void Update() override;

  private:
    void ShowCoins();

    std::unique_ptr<engine::render::SpriteAtlas> atlas_;
    std::function<void()> clickSound_;
    engine::ui::Label* coinLabel_ = nullptr;
    engine::Object* coinIcon_ = nullptr;
    engine::ui::Label* ellipsis_ = nullptr;
    engine::ui::Label* volumeLabel_ = nullptr;
    std::vector<engine::anim::ParticleSystem*> bursts_;
    engine::anim::Animator* panel_ = nullptr;
    engine::anim::Animator* card_ = nullptr;
    int coins_ = 1250;
    int clicks_ = 0;
    float ellipsisTimer_ = 0.0f;
    int ellipsisStep_ = 0;
};

}  // namespace showcase
