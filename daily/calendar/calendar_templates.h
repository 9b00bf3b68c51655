#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine

namespace daily {

class CalendarDay;
class CalendarMonth;

// The calendar's templates, built with the UI kit so they follow every theme. Widths are
// ours (seven columns of CELL_WIDTH under weekday initials); heights are what CalendarLayout
// works with.
inline constexpr float CALENDAR_CELL_WIDTH = 180.0f;
inline constexpr float CALENDAR_WIDTH = 7 * CALENDAR_CELL_WIDTH;

// A month block at the top of `container`, as wide as it: a divider, the title and the weekday
// initials in the 250-unit header, the day grid below.
CalendarMonth* BuildCalendarMonth(engine::World& world, engine::Object* container);

// A day cell: a tile button with the day's number and the completed and attempted marks.
CalendarDay* BuildCalendarDay(engine::World& world, engine::Object* grid);

}  // namespace daily
