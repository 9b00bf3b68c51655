/*
 * Keeps a month's day cells in existence only while the view is near the month's top. LateUpdate
 * compares the container's scroll offset with the month's own, switches the header to match, and
 * creates or destroys the cells; whether calendarDays_ is empty tells it which is due. It does
 * nothing until both the container and the cell values have been set.
 */
#include "daily/calendar/calendar_month.h"

#include "daily/calendar/calendar_day.h"
#include "daily/calendar/calendar_layout.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace daily {

void CalendarMonth::SetDailyPuzzles(std::vector<std::uint16_t> dailyPuzzles) {
    dailyPuzzles_ = std::move(dailyPuzzles);
}

void CalendarMonth::LateUpdate() {
    if (dailyPuzzles_.empty() || !calendarContainer_) return;
    // A month at 4000 has its cells while the container is at 1500 (offset -2500), but not at 900
    // (offset -3100).
    const float offset = calendarContainer_->anchoredPosition().y - scrollPositionAtTop_;
    const bool near = offset >= -WINDOW && offset <= WINDOW;
    if (header && header->activeSelf() != near) header->SetActive(near);
    if (near && calendarDays_.empty()) {
        CreateDays();
    } else if (!near && !calendarDays_.empty()) {
        DestroyDays();
    }
}

void CalendarMonth::CreateDays() {
    if (!calendarDayPrefab || !daysGridTransform) return;
    engine::Object* grid = &daysGridTransform->object();
    int dayOfMonth = 0;
    calendarDays_.reserve(dailyPuzzles_.size());
    for (std::size_t cell = 0; cell < dailyPuzzles_.size(); ++cell) {
        const std::uint16_t value = dailyPuzzles_[cell];
        CalendarDay* day = calendarDayPrefab(world(), grid);
        if (!day) continue;
        if (auto* rect = day->GetComponent<engine::ui::RectTransform>()) {
            const float column = static_cast<float>(cell % 7), row = static_cast<float>(cell / 7);
            rect->Set({0, 1}, {0, 1}, {0, 1},
                      {column * cellWidth, -row * CalendarLayout::ROW_HEIGHT},
                      {cellWidth, CalendarLayout::ROW_HEIGHT});
        }
        if (value == CalendarLayout::NULL_DAILY_PUZZLE) {
            day->SetEmpty();
        } else {
            // The number advances on every cell that isn't blank, days before the start date
            // included, so the printed dates stay right in the start month.
            day->SetData(value, ++dayOfMonth);
        }
        calendarDays_.push_back(day);
    }
}

void CalendarMonth::DestroyDays() {
    for (CalendarDay* day : calendarDays_) {
        day->object().SetActive(false);
        day->object().Destroy();
    }
    calendarDays_.clear();
}

}  // namespace daily
