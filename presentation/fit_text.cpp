/*
 * Shrinks a label's font until its text fits the box width, remembering the text and width last
 * fitted so that LateUpdate measures again only when either differs.
 */
#include "presentation/fit_text.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace presentation {

FitText* FitText::AddTo(engine::ui::Label& label, float maxFontSize, float minFontSize) {
    auto* fit = label.object().AddComponent<FitText>();
    fit->maxFontSize = maxFontSize;
    fit->minFontSize = minFontSize;
    return fit;
}

void FitText::Start() {
    Fit();
}

void FitText::LateUpdate() {
    if (!label_) return;
    if (label_->text() != fitted_ || label_->rectTransform().rect().width != fittedWidth_) Fit();
}

void FitText::Fit() {
    if (!label_) {
        label_ = GetComponent<engine::ui::Label>();
        if (!label_) return;
        if (maxFontSize <= 0.0f) maxFontSize = label_->fontSize();
    }
    fitted_ = label_->text();
    fittedWidth_ = label_->rectTransform().rect().width;
    // Measuring starts from the largest size every time; otherwise a label once shrunk could not
    // grow back when its text gets shorter.
    label_->SetFontSize(maxFontSize);
    const float needed = label_->PreferredSize().x;
    if (needed <= fittedWidth_ || needed <= 0.0f) return;
    // Glyph widths grow with the size; one step down past the proportion absorbs hinting.
    float size = std::max(minFontSize, maxFontSize * fittedWidth_ / needed - 1.0f);
    // With a maximum of 64, a box of 300 and a needed width of 400, the first try is 64 * 300 /
    // 400 - 1 = 47; the loop then steps down by 2 until it fits or reaches the minimum.
    label_->SetFontSize(size);
    while (size > minFontSize && label_->PreferredSize().x > fittedWidth_) {
        size = std::max(minFontSize, size - 2.0f);
        label_->SetFontSize(size);
    }
}

}  // namespace presentation
