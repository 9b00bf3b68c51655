#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace save::testing {

// Writes MS-NRBF streams record by record, after the published description of the .NET binary
// serialisation format, to make old save files (and broken ones) for the tests. Little-endian
// throughout; strings carry a 7-bit-per-byte length prefix.
class NrbfWriter {
public:
    // A member's declared type as the class record lists it.
    struct MemberType {
        std::string name;
        std::uint8_t binaryType;         // BinaryTypeEnumeration
        std::uint8_t primitiveType = 0;  // for Primitive (0) and PrimitiveArray (7)
    };

    NrbfWriter& Header(std::int32_t rootId = 1, std::int32_t majorVersion = 1,
                       std::int32_t minorVersion = 0);
    NrbfWriter& Library(std::int32_t libraryId, std::string_view name);
    // Only the record; the member values follow with the calls below.
    NrbfWriter& ClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                         const std::vector<MemberType>& members,
                                         std::int32_t libraryId);
    NrbfWriter& PrimitiveValue(std::uint64_t value, int size);
    NrbfWriter& MemberReference(std::int32_t idRef);
    NrbfWriter& ObjectNull();
    NrbfWriter& ArraySinglePrimitive(std::int32_t objectId, std::uint8_t primitiveType,
                                     const std::vector<std::uint32_t>& elements,
                                     int elementSize = 4);
    NrbfWriter& MessageEnd();
    NrbfWriter& Byte(std::uint8_t value);
    NrbfWriter& Int32(std::int32_t value);
    NrbfWriter& String(std::string_view text);

    const std::vector<std::uint8_t>& Bytes() const { return bytes; }

private:
    void Little(std::uint64_t value, int size);

    std::vector<std::uint8_t> bytes;
};

// Constants of the format the tests name.
inline constexpr std::uint8_t NRBF_PRIMITIVE = 0;
inline constexpr std::uint8_t NRBF_PRIMITIVE_ARRAY = 7;
inline constexpr std::uint8_t NRBF_INT32 = 8;
inline constexpr std::uint8_t NRBF_UINT32 = 15;
inline constexpr std::uint8_t NRBF_BINARY_OBJECT_STRING = 6;
inline constexpr std::int32_t NRBF_LIBRARY_ID = 2;
inline constexpr std::int32_t NRBF_ARRAY_ID = 3;
inline constexpr std::string_view NRBF_LIBRARY_NAME =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The stream the .NET serialiser makes of the progress record: header, library, the class
// record (object 1), the signature, a reference to the array (object 3), the array, the end.
std::vector<std::uint8_t> OldSaveStream(std::uint32_t signature,
                                        const std::vector<std::uint32_t>& dataPoints);

}  // namespace save::testing
