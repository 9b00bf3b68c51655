// Save files far beyond any real one: refused before they are read, and left as they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/bounded_file.h"
#include "engine/platform/storage.h"
#include "save/persistent_state_saver_v1.h"
#include "tests/engine/platform/temp_folder.h"

namespace save {
namespace {

TEST(OversizedSaves, AreRefusedUnreadAndKept) {
    struct Case {
        const char* what;
        std::string_view name;
        std::uintmax_t size;
    };
    const Case cases[] = {
        // Read whole before: 7.5 s and 2.1 GB of memory.
        {"a 2 GiB current save with a valid header", PersistentStateSaverV1::NEW_DATA_FILENAME, 2ull << 30},
        // The old-format reader took ~48 times the file's size: 1.9 GB for 40 MB.
        {"a 40 MB old save", PersistentStateSaverV1::DATA_FILENAME, 40ull << 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::test::TempFolder tmp;
        const auto file = tmp.path() / std::string(c.name);
        std::ofstream(file, std::ios::binary) << std::string("\x57\x4B\x00\x01\xFF\xFF", 6);
        std::filesystem::resize_file(file, c.size);  // sparse: costs no disk
        engine::platform::Storage storage(tmp.path());
        PersistentStateSaverV1 saver(false, storage, [] { return 0.0f; });
        EXPECT_FALSE(saver.CanWriteToState()) << "an unreadable save is never overwritten";
        EXPECT_FALSE(saver.Save());
        EXPECT_EQ(std::filesystem::file_size(file), c.size);
        if (c.name == PersistentStateSaverV1::DATA_FILENAME) {
            ASSERT_TRUE(saver.ExceptionThrown());
            try {
                std::rethrow_exception(saver.ExceptionThrown());
            } catch (const std::exception& e) {
                EXPECT_NE(std::string(e.what()).find("larger than the 1048576 bytes allowed"), std::string::npos)
                    << e.what();
            }
        }
    }
}

}  // namespace
}  // namespace save
