// SIGKILL during saves: a writer process saves progress over and over and is killed at a random
// moment, again and again. Every time, the save file must read, hold at least the progress of
// the last save the writer saw succeed (nothing lost) and at most one more (nothing invented),
// and temporaries of killed writers must not pile up. GIZMO_SOAK_KILLS sets the number of kills
// (`make soak-saves` runs thousands); the figures are printed.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/platform/storage.h"
#include "save/persistent_state_saver_v1.h"
#include "save/save_file_format.h"
#include "tests/engine/platform/temp_folder.h"

namespace save {
namespace {

// The writer: loads the save, then saves coin counts one above the other for ever, telling the
// parent over the pipe 'b' before each save and 'e' after each one that succeeded.
[[noreturn]] void Writer(const std::filesystem::path& folder, int out) {
    engine::platform::Storage storage(folder);
    std::uint32_t draws = 0;
    PersistentStateSaverV1 saver(false, storage, [&draws] { return (++draws % 7) / 7.0f; });
    for (;;) {
        saver.SetNumCoins(saver.GetNumCoins() + 1);
        (void)!::write(out, "b", 1);
        if (!saver.Save()) ::_exit(3);
        (void)!::write(out, "e", 1);
    }
}

struct Round {
    std::uint32_t acknowledged = 0;  // coins of the last save the writer saw succeed
    bool duringWrite = false;        // killed between 'b' and 'e'
};

TEST(SaveKillLoop, NothingTornNothingLost) {
    const char* asked = std::getenv("GIZMO_SOAK_KILLS");
    const int kills = asked ? std::atoi(asked) : 40;
    engine::test::TempFolder tmp;
    const auto folder = tmp.path();
    const auto save = folder / std::string(PersistentStateSaverV1::NEW_DATA_FILENAME);
    std::mt19937 random(12345);
    std::uint32_t before = 0;  // coins on disk before the round
    int duringWrite = 0, maxLeftovers = 0;
    bool everAcknowledged = false;
    long saves = 0;
    for (int k = 0; k < kills; ++k) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            Writer(folder, pipe[1]);
        }
        ::close(pipe[1]);
        // Let it make a few saves (each is an fsync: milliseconds), then kill it mid-stride.
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(200, 6000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        Round round;
        std::uint32_t started = 0;
        char c;
        while (::read(pipe[0], &c, 1) == 1) {
            if (c == 'b') ++started, round.duringWrite = true;
            if (c == 'e') ++round.acknowledged, round.duringWrite = false;
        }
        ::close(pipe[0]);
        saves += round.acknowledged;
        duringWrite += round.duringWrite;

        engine::platform::Storage storage(folder);
        const auto bytes = storage.ReadAll(PersistentStateSaverV1::NEW_DATA_FILENAME);
        everAcknowledged = everAcknowledged || round.acknowledged > 0;
        if (!bytes) {
            // Only before the first save ever seen to succeed (a kill mid-way through it).
            ASSERT_FALSE(everAcknowledged) << "round " << k << ": the save file is gone";
            continue;
        }
        const auto record = SaveFileFormat::Read(*bytes);
        ASSERT_TRUE(record.has_value()) << "round " << k << ": a torn save file";
        PersistentStateSaverV1 reader(false, storage, [] { return 0.0f; });
        const std::uint32_t coins = reader.GetNumCoins();
        EXPECT_GE(coins, before + round.acknowledged) << "round " << k << ": progress lost";
        EXPECT_LE(coins, before + started) << "round " << k << ": progress invented";
        before = coins;
        int leftovers = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            leftovers += entry.path().filename().string().starts_with(".");
        }
        maxLeftovers = std::max(maxLeftovers, leftovers);
        // Only the last killed writer's temporary may be left: the next write removes it.
        ASSERT_LE(leftovers, 1) << "round " << k << ": temporaries of killed writers pile up";
    }
    std::fflush(stdout);
    std::printf("save kill loop: %d kills, %d during a write, %ld saves committed, %u coins on disk, "
                "at most %d temporaries left at once\n",
                kills, duringWrite, saves, before, maxLeftovers);
    std::fflush(stdout);
}

}  // namespace
}  // namespace save
