/*
 * Finds the label once, then restyles it on each theme reload; the numbers count from 1, so one is
 * subtracted before each theme lookup.
 */
#include "presentation/caption_look.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "themes/load_color_from_current_theme.h"

namespace presentation {

void CaptionLook::Capture() {
    label_ = GetComponent<engine::ui::Label>();
}

void CaptionLook::Reload(const themes::Theme& theme) {
    if (!label_) return;
    themes::ApplyTextMaterial(*label_, theme.GetTextMaterial(materialNumber - 1));
    label_->SetColorGradient(std::nullopt);
    label_->SetColor(theme.GetColor(colorNumber - 1));
}

}  // namespace presentation
