#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace save {

// Big-endian byte helpers shared by the save file, the daily puzzle catalogue file and the
// daily puzzle service's answer. Stateless.
//
// Every read or write first checks that all the bytes it touches lie inside the array and
// throws std::invalid_argument otherwise, so a short or damaged file surfaces as one error the
// caller catches instead of as a read past the end. Nothing is clamped or padded. Offsets and
// lengths are signed so that a negative value from a miscalculation is refused, not wrapped.
class PersistentState {
public:
    PersistentState() = delete;

    // Bytes offset..offset+3, most significant first.
    static std::uint32_t GetUint(std::span<const std::uint8_t> data, std::ptrdiff_t offset);
    // Bytes offset, offset+1, most significant first.
    static std::uint16_t GetUshort(std::span<const std::uint8_t> data, std::ptrdiff_t offset);
    static std::uint8_t GetByte(std::span<const std::uint8_t> data, std::ptrdiff_t offset);
    // A copy of `length` bytes from `offset`; a length of 0 gives an empty array.
    static std::vector<std::uint8_t> GetByteArray(std::span<const std::uint8_t> data,
                                                  std::ptrdiff_t offset, std::ptrdiff_t length);

    static void SetUint(std::span<std::uint8_t> data, std::ptrdiff_t offset, std::uint32_t value);
    static void SetUshort(std::span<std::uint8_t> data, std::ptrdiff_t offset,
                          std::uint16_t ushortValue);
    static void SetByte(std::span<std::uint8_t> data, std::ptrdiff_t offset,
                        std::uint8_t byteValue);
    // Copies all of `source` into `target` starting at `offset`.
    static void SetByteArray(std::span<const std::uint8_t> source, std::span<std::uint8_t> target,
                             std::ptrdiff_t offset);

    // Marks a written file as excluded from device backups where the platform has such a mark.
    // Desktop Linux has none, so this does nothing here; callers still call it after writing a
    // file that should not be backed up, so a port only has to fill this in.
    static void SetNoBackupFlag(std::string_view filename);

private:
    // Throws std::invalid_argument unless 0 <= offset, 0 <= count and offset + count <= size.
    static void CheckRange(std::size_t size, std::ptrdiff_t offset, std::ptrdiff_t count);
};

}  // namespace save
