/*
 * Keeps one key and one pad button for each level action and turns them into JSON, help text and
 * match tests. The constant table of names and defaults and the live bindings are both indexed by
 * the action's enum value, so they share one order. Load starts from the defaults and lays the
 * settings file's entries over them. Bind and ResetToDefaults then change only memory, and nothing
 * reaches the disk until Save, which writes to the folder that Load remembered.
 */
#include "app/controls/control_bindings.h"

#include <nlohmann/json.hpp>
#include <tuple>

#include "app/controls/settings_file.h"

#include "engine/core/runtime.h"

namespace app {

using engine::input::Key;

namespace {

// Rows must stand in the order of ControlAction, because Index casts the enum value straight to a
// subscript. The id is also the JSON name, so changing one makes the bindings players saved under
// the old id go unread.
struct ActionInfo {
    std::string_view id;
    std::string_view title;
    Key key;
    Key button;
};

// A pad's Y starts a run and X stops it; Back (Select) fast-forwards. On the keyboard the
// first letter of each action.
constexpr std::array<ActionInfo, CONTROL_ACTION_COUNT> ACTIONS = {{
    {"Go", "Go", Key::G, Key::PadY},
    {"Stop", "Stop", Key::S, Key::PadX},
    {"FastForward", "Fast forward", Key::F, Key::PadSelect},
    {"Flip", "Flip", Key::R, Key::Unknown},
}};

}  // namespace

ControlBindings::ControlBindings() {
    ResetToDefaults();
}

std::string_view ControlBindings::ActionId(ControlAction action) {
    return ACTIONS[Index(action)].id;
}

std::string_view ControlBindings::ActionTitle(ControlAction action) {
    return ACTIONS[Index(action)].title;
}

ControlBindings::Binding ControlBindings::Default(ControlAction action) {
    return {ACTIONS[Index(action)].key, ACTIONS[Index(action)].button};
}

// Unknown and Count are refused along with the menu and window keys. Bind and FromJsonText both
// ask here, so a key added to this list is also ignored when an older settings file still names
// it.
bool ControlBindings::IsReserved(Key key) {
    switch (key) {
        case Key::Unknown:
        case Key::Count:
        case Key::Up:
        case Key::Down:
        case Key::Left:
        case Key::Right:
        case Key::Return:
        case Key::Space:
        case Key::Escape:
        case Key::Back:
        case Key::F11:
        case Key::F12:
            return true;
        default:
            return false;
    }
}

bool ControlBindings::Bind(ControlAction action, Key key) {
    if (IsReserved(key)) return false;
    bool pad = engine::input::IsPadButton(key);
    // The key is first taken from whichever action holds it, and only in the slot of its own kind.
    // From the defaults, binding S to Go leaves Stop with no key but still on PadX, and Go's
    // former G then does nothing.
    for (Binding& b : bindings_) {
        if (pad && b.button == key) b.button = Key::Unknown;
        if (!pad && b.key == key) b.key = Key::Unknown;
    }
    Binding& mine = bindings_[Index(action)];
    (pad ? mine.button : mine.key) = key;
    return true;
}

void ControlBindings::ResetToDefaults() {
    for (std::size_t i = 0; i < CONTROL_ACTION_COUNT; ++i)
        bindings_[i] = Default(static_cast<ControlAction>(i));
}

bool ControlBindings::Matches(ControlAction action, Key key) const {
    const Binding& b = Get(action);
    // An empty slot holds Unknown too, so without the first test an unknown key would match Flip,
    // which has no pad button by default.
    return key != Key::Unknown && (b.key == key || b.button == key);
}

ControlBindings ControlBindings::FromJsonText(const std::string& text) {
    ControlBindings result;
    // With exceptions switched off, broken text comes back as a discarded value, and the next line
    // answers it with plain defaults.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return result;
    auto controls = j.find("controls");
    if (controls == j.end() || !controls->is_object()) return result;
    for (std::size_t i = 0; i < CONTROL_ACTION_COUNT; ++i) {
        auto entry = controls->find(std::string(ACTIONS[i].id));
        if (entry == controls->end() || !entry->is_object()) continue;
        Binding& b = result.bindings_[i];
        // Each slot is judged alone, so one bad field costs only itself. A missing or non-string
        // field keeps the default, while an empty string clears the slot.
        for (auto [field, slot, pad] : {std::tuple{"key", &b.key, false},
                                        std::tuple{"button", &b.button, true}}) {
            auto v = entry->find(field);
            if (v == entry->end() || !v->is_string()) continue;
            std::string name = v->get<std::string>();
            if (name.empty()) {
                *slot = Key::Unknown;  // unbound on purpose
                continue;
            }
            auto key = engine::input::KeyFromName(name);
            // A name must also fit its slot: a pad button under "key", or a keyboard key under
            // "button", is passed over and the default stays.
            if (!key || IsReserved(*key) || engine::input::IsPadButton(*key) != pad) continue;
            *slot = *key;
        }
    }
    return result;
}

// An empty slot is written as an empty string and not left out, since a missing field reads back
// as the default: a cleared Go key would return as G.
std::string ControlBindings::ToJsonText() const {
    nlohmann::json controls = nlohmann::json::object();
    auto name = [](Key k) {
        return k == Key::Unknown ? std::string() : std::string(engine::input::KeyName(k));
    };
    for (std::size_t i = 0; i < CONTROL_ACTION_COUNT; ++i) {
        controls[std::string(ACTIONS[i].id)] = {{"key", name(bindings_[i].key)},
                                                {"button", name(bindings_[i].button)}};
    }
    return controls.dump();
}

ControlBindings ControlBindings::Load(const std::filesystem::path& configFolder) {
    ControlBindings result = FromJsonText(SettingsFile::Read(configFolder));
    // FromJsonText sees only text, so the folder is added afterwards. Bindings made any other way
    // have an empty folder, and Save returns false for them.
    result.configFolder_ = configFolder;
    return result;
}

bool ControlBindings::Save() const {
    return SettingsFile::WriteEntry(configFolder_, "controls", ToJsonText());
}

std::string ControlBindings::ButtonName(Key key) {
    switch (key) {
        case Key::PadX: return "X";
        case Key::PadY: return "Y";
        case Key::PadSelect: return "Back";
        default: return std::string(engine::input::KeyName(key));
    }
}

std::string ControlBindings::Describe() const {
    auto name = [](Key k) { return k == Key::Unknown ? std::string("-") : ButtonName(k); };
    std::string text =
        "Controls (keyboard / game controller):\n"
        "  move the focus          arrows / d-pad or left stick\n"
        "  press the focused item  Return or Space / A\n"
        "  back, pause             Escape / B or Start\n"
        "  full screen             F11\n";
    for (std::size_t i = 0; i < CONTROL_ACTION_COUNT; ++i) {
        std::string left = "  " + std::string(ACTIONS[i].title);
        // Pads to the column where the fixed lines above start their keys: "  Fast forward" is 14
        // characters and gets 12 spaces. A longer title would be cut at 26.
        left.resize(26, ' ');
        text += left + name(bindings_[i].key) + " / " + name(bindings_[i].button) + "\n";
    }
    text += "Rebind them in Settings > Controls (kept in settings.json).\n";
    return text;
}

ControlBindings* ControlBindings::Of(const engine::Runtime& runtime) {
    return runtime.Service<ControlBindings>();
}

}  // namespace app
