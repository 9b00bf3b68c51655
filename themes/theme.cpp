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
    // Each atlas is loaded when first asked for: the main menu draws from fewer than all four,
    // and the game shows its first frame sooner for every one it does not wait for.
    loader_ = loader;
    spriteAtlases_.assign(ATLAS_NAMES.size(), nullptr);
    asked_.assign(ATLAS_NAMES.size(), false);
    loaded_ = true;
}

void Theme::LoadRemainingResources() {
    for (int i = 0; i < static_cast<int>(ATLAS_NAMES.size()); ++i) GetSpriteAtlas(i);
}

bool Theme::AtlasLoaded(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < asked_.size() && asked_[static_cast<std::size_t>(index)];
}

void Theme::UnloadResources() {
    if (!loaded_) return;
    // Dropping the last reference frees the textures.
    spriteAtlases_.clear();
    asked_.clear();
    loader_ = nullptr;
    loaded_ = false;
}

Theme::AtlasPtr Theme::GetSpriteAtlas(int index) const {
    if (!loaded_ || index < 0 || static_cast<std::size_t>(index) >= spriteAtlases_.size()) return nullptr;
    const auto i = static_cast<std::size_t>(index);
    if (!asked_[i]) {
        asked_[i] = true;  // one that cannot be loaded is kept as none, not tried every time
        if (loader_) spriteAtlases_[i] = loader_(GetSpriteAtlasPath(ATLAS_NAMES[i]));
    }
    return spriteAtlases_[i];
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
