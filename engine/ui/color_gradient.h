#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/color.h"

namespace engine::ui {

// A top-to-bottom colour gradient over each line of a label's text: the top colour at the
// line's ascent, the bottom colour at its descent. It multiplies the text's own colours, so
// a white-to-grey preset shades whatever colour a <color> tag gave.
struct ColorGradient {
    render::Color top = render::Color::White();
    render::Color bottom = render::Color::White();

    render::Color At(float t) const { return render::Color::Lerp(top, bottom, t); }
    bool operator==(const ColorGradient&) const = default;
};

// Gradients by name ("Title.Gold", "Text.Blue"), registered by themes and looked up by
// labels. Registering a name again replaces its gradient.
class ColorGradientPresets {
  public:
    void Register(std::string name, ColorGradient gradient) {
        presets_[std::move(name)] = gradient;
    }
    std::optional<ColorGradient> Find(std::string_view name) const {
        auto it = presets_.find(name);
        if (it == presets_.end()) return std::nullopt;
        return it->second;
    }
    void Clear() { presets_.clear(); }
    std::size_t size() const { return presets_.size(); }

  private:
    std::map<std::string, ColorGradient, std::less<>> presets_;
};

}  // namespace engine::ui
