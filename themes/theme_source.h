#pragma once

#include "engine/core/runtime.h"

namespace themes {

class Theme;

// Where theme-following objects learn the current theme and the switch counter. The
// application object serves itself on the runtime when it is established; with none served,
// followers see no theme and leave their objects alone.
class ThemeSource {
public:
    virtual ~ThemeSource() = default;
    virtual const Theme* CurrentTheme() const = 0;
    virtual int ThemeCounter() const = 0;

    static ThemeSource* Of(const engine::Runtime& runtime) { return runtime.Service<ThemeSource>(); }
};

}  // namespace themes
