#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::ui {
class Label;
class RectTransform;
class ScrollView;
}  // namespace engine::ui

namespace daily {

class CalendarMonth;
class DailyPuzzleInterface;
class DailyPuzzlePersistentStateSaverV1;
struct CalendarLayout;

// The daily puzzle menu ("Menu.DailyPuzzle"): the catalogue as a scrolling calendar, one block
// per month, every playable day a button to its puzzle. Arriving from the main menu (or
// pressing refresh) first asks the service client for new puzzles and shows its loading sign;
// the calendar is built once that is over, so new puzzles show at once, and it opens on the
// month of the puzzle just played, else on the newest month. The result message and its
// success or error icon stay while the client's cool-down runs; then the refresh button is
// offered (unless the hour's requests are used up).
class DailyPuzzleMenu : public engine::Component {
public:
    static constexpr int PHASE_REFRESHING = 0;
    static constexpr int PHASE_IN_COOLDOWN = 1;
    static constexpr int PHASE_ALLOW_REFRESH = 2;

    // Builds one month block inside the calendar container.
    using MonthTemplate = std::function<CalendarMonth*(engine::World&, engine::Object* container)>;

    // Configured by the scene.
    engine::ui::RectTransform* calendarContainer = nullptr;  // the scrolled content
    engine::ui::RectTransform* canvasRectTransform = nullptr;
    engine::ui::RectTransform* scrollRectTransform = nullptr;  // the scroll view's viewport
    engine::ui::ScrollView* scrollView = nullptr;
    MonthTemplate calendarMonthPrefab;
    engine::Object* comingSoonText = nullptr;
    engine::Object* loadingIcon = nullptr;
    engine::Object* successIcon = nullptr;
    engine::Object* errorIcon = nullptr;
    engine::ui::Label* resultText = nullptr;
    engine::Object* refreshButton = nullptr;

    bool created() const { return created_; }
    int phase() const { return phase_; }
    const std::vector<CalendarMonth*>& months() const { return months_; }

    // The main menu's daily button: no puzzle chosen, a refresh on arrival, then the menu.
    static void OpenDailyPuzzleMenuWithRefresh();
    // The refresh button: the menu comes again, refreshing.
    void RefreshPuzzles() { OpenDailyPuzzleMenuWithRefresh(); }
    // Opens the daily puzzles' video list.
    void OpenYouTube();
    // "DailyPuzzle.001" for a valid peg-jump board, "DailyPuzzle.002" for a valid stacker
    // board, empty otherwise.
    static std::string GetDailyPuzzleScene(const DailyPuzzlePersistentStateSaverV1& catalogue,
                                           std::uint16_t puzzleIndex);

protected:
    void Start() override;
    void Update() override;

private:
    DailyPuzzleInterface* Client() const;
    void CreateCalendar();
    // The height of the visible part of the calendar.
    float ViewportHeight() const;

    bool created_ = false;
    int phase_ = PHASE_REFRESHING;
    std::vector<CalendarMonth*> months_;
};

}  // namespace daily
