#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::ui {
class Label;
class RectTransform;
}  // namespace engine::ui

namespace daily {

class CalendarDay;

// One month block of the calendar: a title, a divider above it and a grid of day cells seven
// wide. The cells exist only while the calendar's scroll position is within WINDOW units of
// the month's top: after every frame the month makes them when the view comes near and
// destroys them when it moves away, so a catalogue of thousands of days holds buttons for a
// few months only. Far away the header (title, divider, weekday initials) is kept but
// switched off too, so those months cost neither drawing nor text pictures.
class CalendarMonth : public engine::Component {
public:
    static constexpr float WINDOW = 3000.0f;
    // Builds one day cell inside `grid`.
    using DayTemplate = std::function<CalendarDay*(engine::World&, engine::Object* grid)>;

    // Configured by the month template.
    engine::ui::RectTransform* monthTransform = nullptr;
    engine::ui::RectTransform* daysGridTransform = nullptr;
    engine::ui::Label* title = nullptr;
    engine::Object* divider = nullptr;
    // The title, divider and weekday initials together; shown only near the view.
    engine::Object* header = nullptr;
    DayTemplate calendarDayPrefab;
    // Width of a grid column; rows are CalendarLayout::ROW_HEIGHT tall.
    float cellWidth = 180.0f;

    void SetCalendarContainer(engine::ui::RectTransform* container) {
        calendarContainer_ = container;
    }
    void SetScrollPositionAtTop(float position) { scrollPositionAtTop_ = position; }
    // The cell values, one per grid cell in reading order (CalendarLayout::Month::dailyPuzzles).
    void SetDailyPuzzles(std::vector<std::uint16_t> dailyPuzzles);

    const std::vector<CalendarDay*>& calendarDays() const { return calendarDays_; }
    float scrollPositionAtTop() const { return scrollPositionAtTop_; }

protected:
    void LateUpdate() override;

private:
    void CreateDays();
    void DestroyDays();

    engine::ui::RectTransform* calendarContainer_ = nullptr;
    float scrollPositionAtTop_ = 0.0f;
    std::vector<std::uint16_t> dailyPuzzles_;
    std::vector<CalendarDay*> calendarDays_;
};

}  // namespace daily
