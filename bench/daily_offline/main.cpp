// Figures for the offline daily puzzles (no pass or fail): the answer a newcomer's first
// refresh gets (every day from the start date to today, the peg-jump table built first), the
// same answer again from the kept boards, and the one-day answer of the next day's refresh.
#include <chrono>
#include <cstdio>

#include "daily/generator/daily_puzzle_answers.h"

namespace {

using namespace std::chrono;

double Seconds(steady_clock::time_point since) {
    return duration<double>(steady_clock::now() - since).count();
}

}  // namespace

int main() {
    const auto now = sys_days(year(2026) / 12 / 25) + hours(12);
    daily::DailyPuzzleAnswers answers;
    const int count = answers.DaysUpTo(daily::DailyPuzzleAnswers::LocalToday(now, 0, 0));

    auto start = steady_clock::now();
    std::string first = answers.Answer({0, 0, 0, 0}, now);
    std::printf("first refresh, %d days (cold: table and every board): %.2f s, %zu bytes\n", count,
                Seconds(start), first.size());

    start = steady_clock::now();
    std::string again = answers.Answer({0, 0, 0, 0}, now);
    std::printf("the same answer from kept boards: %.3f ms\n", Seconds(start) * 1000);

    start = steady_clock::now();
    std::string next = answers.Answer({1, count, 0, 0}, now + std::chrono::days(1));
    std::printf("the next day's refresh (one new board): %.3f ms, %zu bytes\n",
                Seconds(start) * 1000, next.size());
    return first == again ? 0 : 1;
}
