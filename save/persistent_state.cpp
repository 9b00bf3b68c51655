/*
 * Moves big-endian integers and byte runs in and out of caller-owned byte arrays. Each getter and
 * setter first passes its offset and byte count to CheckRange, and only then forms a pointer or
 * iterator, so a refused call throws before it has read or changed a byte. No state is kept
 * between calls; the caller tracks the offset and advances it itself.
 */
#include "save/persistent_state.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace save {

void PersistentState::CheckRange(std::size_t size, std::ptrdiff_t offset, std::ptrdiff_t count) {
    if (offset < 0) {
        throw std::invalid_argument("negative offset " + std::to_string(offset));
    }
    if (count < 0) {
        throw std::invalid_argument("negative length " + std::to_string(count));
    }
    // Compared without adding, so a huge offset cannot overflow into a small sum.
    const auto uOffset = static_cast<std::size_t>(offset);
    // Both values are known to be non-negative by now, so the conversion to unsigned keeps them
    // unchanged.
    const auto uCount = static_cast<std::size_t>(count);
    // The first test must come first: it guarantees size - uOffset cannot wrap below zero. With
    // size 10, offset 8 and count 4, only 2 bytes remain and the call is refused. Offset 10 with
    // count 0 passes, as an empty range at the very end.
    if (uOffset > size || uCount > size - uOffset) {
        throw std::invalid_argument("bytes " + std::to_string(offset) + ".." +
                                    std::to_string(offset + count) + " lie outside an array of " +
                                    std::to_string(size) + " bytes");
    }
}

std::uint32_t PersistentState::GetUint(std::span<const std::uint8_t> data, std::ptrdiff_t offset) {
    CheckRange(data.size(), offset, 4);
    const std::uint8_t* p = data.data() + offset;
    // Each byte is widened before shifting; a plain byte would promote to signed int, and a top
    // byte of 0x80 or more would then shift into the sign bit. Bytes 00 00 01 02 give 258.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

std::uint16_t PersistentState::GetUshort(std::span<const std::uint8_t> data,
                                         std::ptrdiff_t offset) {
    CheckRange(data.size(), offset, 2);
    const std::uint8_t* p = data.data() + offset;
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

std::uint8_t PersistentState::GetByte(std::span<const std::uint8_t> data, std::ptrdiff_t offset) {
    CheckRange(data.size(), offset, 1);
    return data[static_cast<std::size_t>(offset)];
}

std::vector<std::uint8_t> PersistentState::GetByteArray(std::span<const std::uint8_t> data,
                                                        std::ptrdiff_t offset,
                                                        std::ptrdiff_t length) {
    CheckRange(data.size(), offset, length);
    auto first = data.begin() + offset;
    return std::vector<std::uint8_t>(first, first + length);
}

void PersistentState::SetUint(std::span<std::uint8_t> data, std::ptrdiff_t offset,
                              std::uint32_t value) {
    CheckRange(data.size(), offset, 4);
    std::uint8_t* p = data.data() + offset;
    // Each cast keeps the low eight bits of the shifted value, so 0x01020304 is stored as 01 02 03
    // 04, which GetUint reads back unchanged.
    p[0] = static_cast<std::uint8_t>(value >> 24);
    p[1] = static_cast<std::uint8_t>(value >> 16);
    p[2] = static_cast<std::uint8_t>(value >> 8);
    p[3] = static_cast<std::uint8_t>(value);
}

void PersistentState::SetUshort(std::span<std::uint8_t> data, std::ptrdiff_t offset,
                                std::uint16_t ushortValue) {
    CheckRange(data.size(), offset, 2);
    std::uint8_t* p = data.data() + offset;
    p[0] = static_cast<std::uint8_t>(ushortValue >> 8);
    p[1] = static_cast<std::uint8_t>(ushortValue);
}

void PersistentState::SetByte(std::span<std::uint8_t> data, std::ptrdiff_t offset,
                              std::uint8_t byteValue) {
    CheckRange(data.size(), offset, 1);
    data[static_cast<std::size_t>(offset)] = byteValue;
}

void PersistentState::SetByteArray(std::span<const std::uint8_t> source,
                                   std::span<std::uint8_t> target, std::ptrdiff_t offset) {
    CheckRange(target.size(), offset, static_cast<std::ptrdiff_t>(source.size()));
    // Copies front to back, so the destination must not begin inside the source range.
    std::copy(source.begin(), source.end(), target.begin() + offset);
}

void PersistentState::SetNoBackupFlag(std::string_view /*filename*/) {}

}  // namespace save
