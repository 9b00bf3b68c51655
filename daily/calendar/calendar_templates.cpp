/*
 * Builds the object trees the calendar is made of: a month block with a full header and an empty
 * day grid, and a single day cell. The month receives BuildCalendarDay as its cell template, so it
 * can make cells itself once it comes near the view. Each builder stores pointers to the children
 * it makes in the component it returns, and that component reaches them through these pointers
 * later.
 */
#include "daily/calendar/calendar_templates.h"

#include <array>

#include "daily/calendar/calendar_day.h"
#include "daily/calendar/calendar_layout.h"
#include "daily/calendar/calendar_month.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "presentation/flashing_sprite.h"
#include "presentation/ui_kit.h"

namespace daily {

namespace kit = presentation::kit;

namespace {

// In a column of 180 and a row of 175 units, a tile this size leaves 24 units between neighbours
// across and 19 down.
constexpr float TILE = 156.0f;
constexpr float MARK = 64.0f;
constexpr std::array<const char*, 7> WEEKDAY_INITIALS = {"S", "M", "T", "W", "T", "F", "S"};

// Makes a hidden status picture, moved 56.16 units (0.36 of a tile) along both axes. Both marks of
// a cell use this same place, so they would cover each other if shown together.
engine::Object* Mark(engine::World& world, engine::Object* parent, const char* name,
                     const char* sprite) {
    engine::ui::Image* image = kit::Picture(world, name, parent, {MARK, MARK}, sprite);
    image->rectTransform().SetAnchoredPosition({TILE * 0.36f, TILE * 0.36f});
    image->object().SetActive(false);
    return &image->object();
}

}  // namespace

CalendarMonth* BuildCalendarMonth(engine::World& world, engine::Object* container) {
    engine::ui::RectTransform* block = engine::ui::CreateUiObject(world, "Month", container);
    // Stretches across the container and hangs from its top edge. The height covers the header
    // alone for now; the menu sets the full height once the layout is known.
    block->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, CalendarLayout::HEADER_HEIGHT});
    auto* month = block->object().AddComponent<CalendarMonth>();
    month->monthTransform = block;
    month->cellWidth = CALENDAR_CELL_WIDTH;

    engine::ui::RectTransform* header =
        engine::ui::CreateUiObject(world, "Header", &block->object());
    header->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, CalendarLayout::HEADER_HEIGHT});
    month->header = &header->object();
    engine::ui::Image* divider =
        kit::Picture(world, "Divider", month->header, {CALENDAR_WIDTH, 12}, "UI.Divider");
    kit::Place(*divider, {0.5f, 1}, {0.5f, 0.5f}, {0, -20}, {CALENDAR_WIDTH, 12});
    month->divider = &divider->object();

    month->title =
        kit::Text(world, "Title", month->header, {CALENDAR_WIDTH, 110}, "", 84, kit::Look::Title);
    kit::Place(*month->title, {0.5f, 1}, {0.5f, 0.5f}, {0, -95}, {CALENDAR_WIDTH, 110});
    for (std::size_t i = 0; i < WEEKDAY_INITIALS.size(); ++i) {
        engine::ui::Label* initial =
            kit::Text(world, "Weekday", month->header, {CALENDAR_CELL_WIDTH, 70},
                      WEEKDAY_INITIALS[i], 52, kit::Look::OnColor);
        // Column 3 is the middle one, so the initials run from x = -540 to x = 540, which are the
        // centres of the grid's columns.
        const float x = (static_cast<float>(i) - 3.0f) * CALENDAR_CELL_WIDTH;
        kit::Place(*initial, {0.5f, 1}, {0.5f, 0.5f}, {x, -200}, {CALENDAR_CELL_WIDTH, 70});
    }

    engine::ui::RectTransform* grid = engine::ui::CreateUiObject(world, "Days", &block->object());
    // The pivot is on the top edge, so when the menu replaces the zero height the grid grows
    // downwards and its first row stays just under the header.
    grid->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -CalendarLayout::HEADER_HEIGHT},
              {CALENDAR_WIDTH, 0});
    month->daysGridTransform = grid;
    month->calendarDayPrefab = BuildCalendarDay;
    return month;
}

CalendarDay* BuildCalendarDay(engine::World& world, engine::Object* grid) {
    engine::ui::RectTransform* cell = engine::ui::CreateUiObject(
        world, "Day", grid, {CALENDAR_CELL_WIDTH, CalendarLayout::ROW_HEIGHT});
    auto* day = cell->object().AddComponent<CalendarDay>();
    // Today's puzzle, not yet solved, has a ring round its tile that flashes between two of the
    // theme's colours, so the eye finds it among the month.
    engine::ui::Image* ring = kit::Picture(world, "Today", &cell->object(),
                                           {TILE * 1.28f, TILE * 1.28f}, "UI.Calendar.Today");
    auto* flash = ring->object().AddComponent<presentation::FlashingSprite>();
    flash->color1 = CalendarDay::TODAY_COLOR;
    flash->color2 = CalendarDay::TODAY_COLOR_ALTERNATE;
    ring->object().SetActive(false);
    day->iconToday = &ring->object();
    kit::ButtonStyle style;
    style.sprite = "UI.Button.Level";
    style.hasDisabled = false;
    style.sliced = false;
    style.fontSize = 72;
    style.look = kit::Look::OnPanel;
    // The click handler keeps the bare day pointer. That holds because the tile is a child of the
    // object that carries the component, so keep the two in one tree.
    engine::ui::Button* button = kit::MakeButton(world, "Tile", &cell->object(), {TILE, TILE}, " ",
                                                 style, [day] { day->DayButtonClicked(); });
    day->button = button;
    day->image = button->object().GetComponent<engine::ui::Image>();
    if (engine::Object* text = button->object().Find("Text"))
        day->text = text->GetComponent<engine::ui::Label>();
    day->iconComplete = Mark(world, &button->object(), "Completed", "UI.Level.Done");
    day->iconIncomplete = Mark(world, &button->object(), "Attempted", "UI.Icon.Retry");
    return day;
}

}  // namespace daily
