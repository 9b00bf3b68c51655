#include "themes/theme.h"

#include <algorithm>

#include "save/persistent_state_saver_v1.h"

namespace themes {

namespace {

template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                      : nullptr;
}

}  // namespace

std::filesystem::path Theme::GetSpriteAtlasPath(const std::string& spriteAtlasName) const {
    return folder / "Atlases" / spriteAtlasName;
}

void Theme::LoadResources(const AtlasLoader& loader) {
    spriteAtlases_.clear();
    for (const char* name : ATLAS_NAMES) {
        spriteAtlases_.push_back(loader ? loader(GetSpriteAtlasPath(name)) : nullptr);
    }
    loaded_ = true;
}

void Theme::UnloadResources() {
    if (!loaded_) return;
    // Dropping the last reference frees the textures.
    spriteAtlases_.clear();
    loaded_ = false;
}

Theme::AtlasPtr Theme::GetSpriteAtlas(int index) const {
    const AtlasPtr* atlas = At(spriteAtlases_, index);
    return atlas ? *atlas : nullptr;
}

const ColorGradient* Theme::GetTitleColorGradient(int index) const { return At(titleColorGradients, index); }
const ColorGradient* Theme::GetTextColorGradient(int index) const { return At(textColorGradients, index); }

const TextMaterial& Theme::GetTitleMaterial(int index) const {
    const TextMaterial* m = At(titleMaterials, index);
    return m ? *m : DefaultTextMaterial();
}

const TextMaterial& Theme::GetTextMaterial(int index) const {
    const TextMaterial* m = At(textMaterials, index);
    return m ? *m : DefaultTextMaterial();
}

Color Theme::GetColor(int index) const {
    const Color* c = At(colors, index);
    return c ? *c : Color::White();
}

std::uint32_t Theme::GetCoinsPrice(const save::PersistentStateSaverV1& progress) const {
    std::uint32_t paid = progress.GetCoinsPaidTowardsTheme(themeNumber);
    return paid >= coinsPrice ? 0 : coinsPrice - paid;
}

const TextMaterial& Theme::DefaultTextMaterial() {
    static const TextMaterial material{"Default", "Comfortaa-Bold", Color::Clear(), 0.0f,
                                       Color::Clear(), 0.0f, 0.0f};
    return material;
}

}  // namespace themes
