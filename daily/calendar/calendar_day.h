#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace daily {

class DailyPuzzlePersistentStateSaverV1;

// One day of the calendar: a button with the day's number and a mark for a puzzle completed
// or only attempted; the newest day, until its puzzle is solved, has a flashing ring. Only playable days answer a tap, which opens the day's puzzle scene.
class CalendarDay : public engine::Component {
public:
    static constexpr float DIMMED_ALPHA = 0.2f;
    // Theme palette numbers today's ring flashes between: the accent and the secondary colour.
    static constexpr int TODAY_COLOR = 3;
    static constexpr int TODAY_COLOR_ALTERNATE = 2;

    // Configured by the day template.
    engine::ui::Image* image = nullptr;
    engine::ui::Button* button = nullptr;
    engine::ui::Label* text = nullptr;
    engine::Object* iconComplete = nullptr;
    engine::Object* iconIncomplete = nullptr;
    // Shown on the newest day while its puzzle is playable and not completed.
    engine::Object* iconToday = nullptr;

    std::uint16_t dailyPuzzleIndex() const { return dailyPuzzleIndex_; }

    // A blank cell before the first day of the month.
    void SetEmpty();
    // The day `dayOfMonth` holding puzzle `dailyPuzzleIndex` (or RESERVED_INVALID_DAILY_PUZZLE
    // before the start date): playable exactly when the catalogue offers that puzzle; a day
    // that is not playable is dimmed. Read from the application object's catalogue and
    // progress store.
    void SetData(std::uint16_t dailyPuzzleIndex, int dayOfMonth);
    // Opens the day's puzzle, when a scene plays it.
    void DayButtonClicked();

private:
    std::uint16_t dailyPuzzleIndex_ = 0xFFFF;
};

}  // namespace daily
