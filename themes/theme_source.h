#pragma once

namespace themes {

class Theme;

// Where theme-following objects learn the current theme and the switch counter. The
// application object installs itself when it is established; with none installed, followers
// see no theme and leave their objects alone.
class ThemeSource {
public:
    virtual ~ThemeSource() = default;
    virtual const Theme* CurrentTheme() const = 0;
    virtual int ThemeCounter() const = 0;

    static ThemeSource* Current() { return current_; }
    static void SetCurrent(ThemeSource* source) { current_ = source; }

private:
    static inline ThemeSource* current_ = nullptr;
};

}  // namespace themes
