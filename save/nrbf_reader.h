#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

#include "save/nrbf_graph.h"

namespace save {

// Why a byte sequence is not a stream NrbfReader can read. The only exception NrbfReader
// throws, for any input whatever.
class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads one object graph from an MS-NRBF stream, the subset the old save file uses:
//   serialisation header (0), binary library (12), class with members and types (5),
//   member reference (9) and object null (10) as member values, single-dimension primitive
//   array (15), message end (11).
// Anything else (other record kinds, a Char or Decimal primitive, a stream that stops before
// its message end, duplicate object ids, a reference to no object, a class naming a library
// that was not declared before it) is refused with NrbfError. Bytes after the message end are
// ignored, as the .NET reader does.
//
// Safe on hostile input: every count is checked against the bytes that remain before anything
// is allocated, so memory stays proportional to the input, and nothing recurses.
class NrbfReader {
public:
    NrbfReader() = delete;

    static NrbfGraph Read(std::span<const std::uint8_t> bytes);

    // RecordTypeEnumeration values of the subset.
    static constexpr std::uint8_t SERIALIZED_STREAM_HEADER = 0;
    static constexpr std::uint8_t CLASS_WITH_MEMBERS_AND_TYPES = 5;
    static constexpr std::uint8_t MEMBER_REFERENCE = 9;
    static constexpr std::uint8_t OBJECT_NULL = 10;
    static constexpr std::uint8_t MESSAGE_END = 11;
    static constexpr std::uint8_t BINARY_LIBRARY = 12;
    static constexpr std::uint8_t ARRAY_SINGLE_PRIMITIVE = 15;

    // The size in bytes of a fixed-size primitive, or 0 for a type that is not one (Char and
    // Decimal are of variable length, Null and String are no primitives, others are unused).
    static std::size_t PrimitiveSize(std::uint8_t primitiveType);
};

}  // namespace save
