#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace save {

// The object graph of an MS-NRBF stream (the .NET binary serialisation format that earlier
// releases of the game wrote their save file in), limited to what those files contain: class
// records with member names and types, their member values, and single-dimension arrays of
// primitives. Built by NrbfReader; every reference in it resolves.

// PrimitiveTypeEnumeration values of the format.
struct NrbfPrimitiveType {
    static constexpr std::uint8_t BOOLEAN = 1;
    static constexpr std::uint8_t BYTE = 2;
    static constexpr std::uint8_t CHAR = 3;
    static constexpr std::uint8_t DECIMAL = 5;
    static constexpr std::uint8_t DOUBLE = 6;
    static constexpr std::uint8_t INT16 = 7;
    static constexpr std::uint8_t INT32 = 8;
    static constexpr std::uint8_t INT64 = 9;
    static constexpr std::uint8_t SBYTE = 10;
    static constexpr std::uint8_t SINGLE = 11;
    static constexpr std::uint8_t TIME_SPAN = 12;
    static constexpr std::uint8_t DATE_TIME = 13;
    static constexpr std::uint8_t UINT16 = 14;
    static constexpr std::uint8_t UINT32 = 15;
    static constexpr std::uint8_t UINT64 = 16;
    static constexpr std::uint8_t NULL_TYPE = 17;
    static constexpr std::uint8_t STRING = 18;
};

// BinaryTypeEnumeration values of the format: how a class member is typed.
struct NrbfBinaryType {
    static constexpr std::uint8_t PRIMITIVE = 0;
    static constexpr std::uint8_t STRING = 1;
    static constexpr std::uint8_t OBJECT = 2;
    static constexpr std::uint8_t SYSTEM_CLASS = 3;
    static constexpr std::uint8_t CLASS = 4;
    static constexpr std::uint8_t OBJECT_ARRAY = 5;
    static constexpr std::uint8_t STRING_ARRAY = 6;
    static constexpr std::uint8_t PRIMITIVE_ARRAY = 7;
};

// One member of a class record: its declared type and its value.
struct NrbfMember {
    static constexpr std::uint8_t VALUE_PRIMITIVE = 0;  // primitiveBits holds it
    static constexpr std::uint8_t VALUE_NULL = 1;
    static constexpr std::uint8_t VALUE_REFERENCE = 2;  // idRef names another object

    std::string name;
    std::uint8_t binaryType = NrbfBinaryType::PRIMITIVE;
    // For PRIMITIVE and PRIMITIVE_ARRAY members, the element type; otherwise 0.
    std::uint8_t primitiveType = 0;
    // For SYSTEM_CLASS and CLASS members, the declared class name; otherwise empty.
    std::string typeName;

    std::uint8_t valueKind = VALUE_NULL;
    // The little-endian bytes of a primitive value, zero-extended to 64 bits.
    std::uint64_t primitiveBits = 0;
    std::int32_t idRef = 0;
};

struct NrbfClassRecord {
    std::int32_t objectId = 0;
    std::string name;
    std::int32_t libraryId = 0;
    std::vector<NrbfMember> members;

    // The first member of that name, or null.
    const NrbfMember* FindMember(std::string_view memberName) const {
        for (const NrbfMember& member : members) {
            if (member.name == memberName) return &member;
        }
        return nullptr;
    }
};

struct NrbfPrimitiveArray {
    std::int32_t objectId = 0;
    std::uint8_t primitiveType = 0;
    // Each element's little-endian bytes, zero-extended to 64 bits.
    std::vector<std::uint64_t> elements;
};

struct NrbfGraph {
    std::int32_t rootId = 0;
    std::map<std::int32_t, std::string> libraries;
    std::map<std::int32_t, NrbfClassRecord> classes;
    std::map<std::int32_t, NrbfPrimitiveArray> arrays;

    // The root object when it is a class record, else null (the root may be an array).
    const NrbfClassRecord* RootClass() const {
        auto found = classes.find(rootId);
        return found == classes.end() ? nullptr : &found->second;
    }
    const NrbfPrimitiveArray* FindArray(std::int32_t objectId) const {
        auto found = arrays.find(objectId);
        return found == arrays.end() ? nullptr : &found->second;
    }
};

}  // namespace save
