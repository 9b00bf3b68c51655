#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/platform/storage.h"
#include "save/persistent_state_saver_v1.h"
#include "tests/save/save_test_helpers.h"

namespace save::testing {

// A data folder of its own per test, and stores built over it.
class ProgressStoreTest : public ::testing::Test {
protected:
    static constexpr const char* CURRENT = "wendrick_qel_s.dat";
    static constexpr const char* OLD = "wendrick_qel.dat";

    // A store whose current save file holds exactly `points`.
    std::unique_ptr<PersistentStateSaverV1> Load(const std::vector<std::uint32_t>& points) {
        folder.Write(CURRENT, CurrentFileBytes(points));
        return Open();
    }
    // A store over whatever the folder holds now.
    std::unique_ptr<PersistentStateSaverV1> Open(float random = 0.25f, bool testMode = false) {
        return std::make_unique<PersistentStateSaverV1>(testMode, storage, FixedRandom(random));
    }
    // A store whose save file cannot be read (wrong signature), so it has no state.
    std::unique_ptr<PersistentStateSaverV1> Unreadable() {
        folder.Write(CURRENT, CurrentFileBytes(Points({{0, 7}}), 0x574B0002));
        return Open();
    }

    static std::vector<std::uint32_t> PointsOf(const PersistentStateSaverV1& store) {
        auto points = store.CopyDataPoints();
        EXPECT_TRUE(points.has_value());
        return points.value_or(std::vector<std::uint32_t>{});
    }

    // Fails unless `after` differs from `before` in exactly the data points of `changed`, which
    // hold the values given.
    static void ExpectChanged(const std::vector<std::uint32_t>& before,
                              const std::vector<std::uint32_t>& after,
                              const std::map<int, std::uint32_t>& changed) {
        ASSERT_EQ(before.size(), after.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            auto found = changed.find(static_cast<int>(i));
            const std::uint32_t expected = found == changed.end() ? before[i] : found->second;
            EXPECT_EQ(after[i], expected) << "data point " << i;
        }
    }

    TempFolder folder;
    engine::platform::Storage storage{folder.Path()};
};

}  // namespace save::testing
