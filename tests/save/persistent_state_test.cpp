// The big-endian byte helpers: values, and the argument error for any byte outside the array.
#include "save/persistent_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

namespace save {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The runs of FF between single 01 bytes make both the byte order and the offset visible in each
// result.
TEST(PersistentStateTest, ReadsMostSignificantByteFirst) {
    const Bytes data{0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    EXPECT_EQ(PersistentState::GetUint(data, 0), 0x01FFFFFFu);
    EXPECT_EQ(PersistentState::GetUint(data, 2), 0xFFFFFF01u);
    // Bytes 3 to 6 are needed and the array ends at 5, so a read that starts inside but runs over
    // is refused as well.
    EXPECT_THROW(PersistentState::GetUint(data, 3), std::invalid_argument);

    const Bytes shortData{0x01, 0xFF, 0xFF, 0x01};
    EXPECT_EQ(PersistentState::GetUshort(shortData, 2), 0xFF01u);
    EXPECT_EQ(PersistentState::GetUshort(shortData, 0), 0x01FFu);
    EXPECT_EQ(PersistentState::GetByte(shortData, 3), 0x01u);
    // The last argument is a length, not an end: four bytes from offset 1, which are bytes 1 to 4.
    EXPECT_EQ(PersistentState::GetByteArray(data, 1, 4), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(PersistentStateTest, WritesMostSignificantByteFirst) {
    Bytes data(6, 0x01);
    // The 01 on either side of the four written bytes must survive. The later writes build on this
    // same array.
    PersistentState::SetUint(data, 1, 0x02030405);
    EXPECT_EQ(data, (Bytes{0x01, 0x02, 0x03, 0x04, 0x05, 0x01}));

    PersistentState::SetUshort(data, 4, 0xABCD);
    EXPECT_EQ(data, (Bytes{0x01, 0x02, 0x03, 0x04, 0xAB, 0xCD}));

    PersistentState::SetByte(data, 0, 0x7F);
    // The source comes first here, then the target and the offset into it.
    PersistentState::SetByteArray(Bytes{0xEE, 0xDD}, data, 2);
    EXPECT_EQ(data, (Bytes{0x7F, 0x02, 0xEE, 0xDD, 0xAB, 0xCD}));
}

// An offset equal to the size is valid when no bytes are asked for, because offset + length still
// does not pass the end.
TEST(PersistentStateTest, ZeroLengthCopiesAreEmptyEvenAtTheEnd) {
    const Bytes data{1, 2, 3};
    EXPECT_TRUE(PersistentState::GetByteArray(data, 3, 0).empty());
    Bytes target{1, 2, 3};
    PersistentState::SetByteArray(Bytes{}, target, 3);
    EXPECT_EQ(target, (Bytes{1, 2, 3}));
}

// Every helper with the first offset past its last valid one, a negative offset and an offset
// so large that offset + size would overflow. A write that is refused changes nothing.
TEST(PersistentStateTest, EveryHelperRefusesBytesOutsideTheArray) {
    // Adding 2 already overflows, which is undefined for a signed type and in practice may wrap to
    // a negative sum that passes a plain comparison with the size.
    constexpr std::ptrdiff_t HUGE_OFFSET = std::numeric_limits<std::ptrdiff_t>::max() - 1;
    struct Case {
        const char* name;
        // Eight minus the bytes the call touches: 4 for a 32-bit value, 6 for 16 bits, 5 for the
        // three-byte copies.
        std::ptrdiff_t lastValid;  // on an array of 8 bytes
        std::function<void(Bytes&, std::ptrdiff_t)> call;
    };
    const std::vector<Case> cases{
        {"GetUint", 4, [](Bytes& d, std::ptrdiff_t o) { PersistentState::GetUint(d, o); }},
        {"GetUshort", 6, [](Bytes& d, std::ptrdiff_t o) { PersistentState::GetUshort(d, o); }},
        {"GetByte", 7, [](Bytes& d, std::ptrdiff_t o) { PersistentState::GetByte(d, o); }},
        {"GetByteArray", 5,
         [](Bytes& d, std::ptrdiff_t o) { PersistentState::GetByteArray(d, o, 3); }},
        {"SetUint", 4, [](Bytes& d, std::ptrdiff_t o) { PersistentState::SetUint(d, o, ~0u); }},
        {"SetUshort", 6,
         [](Bytes& d, std::ptrdiff_t o) { PersistentState::SetUshort(d, o, 0xFFFF); }},
        {"SetByte", 7, [](Bytes& d, std::ptrdiff_t o) { PersistentState::SetByte(d, o, 0xFF); }},
        {"SetByteArray", 5,
         [](Bytes& d, std::ptrdiff_t o) {
             PersistentState::SetByteArray(Bytes{0xFF, 0xFF, 0xFF}, d, o);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes data(8, 0);
        EXPECT_NO_THROW(c.call(data, c.lastValid));
        for (std::ptrdiff_t offset : {c.lastValid + 1, std::ptrdiff_t{-1}, HUGE_OFFSET}) {
            SCOPED_TRACE(offset);
            // A new zeroed array for each offset. The writing cases use FF bytes, so even a partly
            // done write would show.
            Bytes untouched(8, 0);
            EXPECT_THROW(c.call(untouched, offset), std::invalid_argument);
            EXPECT_EQ(untouched, Bytes(8, 0));
        }
    }
}

// At offset 0 a length of 4 is one byte too many. The largest length at offset 2 would overflow
// the sum, so the length needs the same care as the offset.
TEST(PersistentStateTest, NegativeOrOverlongCopyLengthsAreRefused) {
    const Bytes data{1, 2, 3};
    EXPECT_THROW(PersistentState::GetByteArray(data, 0, -1), std::invalid_argument);
    EXPECT_THROW(PersistentState::GetByteArray(data, 0, 4), std::invalid_argument);
    EXPECT_THROW(PersistentState::GetByteArray(data, 2, std::numeric_limits<std::ptrdiff_t>::max()),
                 std::invalid_argument);
    Bytes target(3, 0);
    // The source is one byte longer than the target, and the refusal must come before the first
    // byte is copied.
    EXPECT_THROW(PersistentState::SetByteArray(Bytes(4, 9), target, 0), std::invalid_argument);
    EXPECT_EQ(target, Bytes(3, 0));
}

}  // namespace
}  // namespace save
