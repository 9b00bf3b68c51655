/*
 * Builds .NET binary serialisation streams in memory by appending to one byte vector. A record
 * method writes its type byte first and then its fields, going through the small byte, integer and
 * string writers, and returns the writer so that calls can be chained. The order of the calls is
 * the order in the stream, and nothing is validated, so the same methods make sound streams and
 * deliberately broken ones. OldSaveStream puts them together in the order of a real old save.
 */
#include "tests/save/nrbf_writer.h"

namespace save::testing {

namespace {
// The byte that opens a record, from which a reader knows which fields follow.
constexpr std::uint8_t SERIALIZED_STREAM_HEADER = 0;
constexpr std::uint8_t CLASS_WITH_MEMBERS_AND_TYPES = 5;
constexpr std::uint8_t MEMBER_REFERENCE = 9;
constexpr std::uint8_t OBJECT_NULL = 10;
constexpr std::uint8_t MESSAGE_END = 11;
constexpr std::uint8_t BINARY_LIBRARY = 12;
constexpr std::uint8_t ARRAY_SINGLE_PRIMITIVE = 15;
}  // namespace

// Lowest byte first: 0x0102 with size 2 goes out as 02 01, and bytes above size are dropped. The
// size must not exceed 8, since shifting a 64-bit value by 64 or more is undefined.
void NrbfWriter::Little(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

NrbfWriter& NrbfWriter::Byte(std::uint8_t value) {
    bytes.push_back(value);
    return *this;
}

NrbfWriter& NrbfWriter::Int32(std::int32_t value) {
    Little(static_cast<std::uint32_t>(value), 4);
    return *this;
}

NrbfWriter& NrbfWriter::String(std::string_view text) {
    std::size_t length = text.size();
    // Seven bits go out at a time, lowest first, and the top bit says that another byte follows.
    // 300 gives 0x2C with the top bit set and then 2, so AC 02. Testing at the end of the loop
    // makes an empty string still write its single zero byte.
    do {
        std::uint8_t part = length & 0x7F;
        length >>= 7;
        if (length != 0) part |= 0x80;
        bytes.push_back(part);
    } while (length != 0);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
}

NrbfWriter& NrbfWriter::Header(std::int32_t rootId, std::int32_t majorVersion,
                               std::int32_t minorVersion) {
    Byte(SERIALIZED_STREAM_HEADER);
    Int32(rootId);
    Int32(-1);  // header id
    Int32(majorVersion);
    return Int32(minorVersion);
}

NrbfWriter& NrbfWriter::Library(std::int32_t libraryId, std::string_view name) {
    Byte(BINARY_LIBRARY);
    Int32(libraryId);
    return String(name);
}

NrbfWriter& NrbfWriter::ClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                                 const std::vector<MemberType>& members,
                                                 std::int32_t libraryId) {
    Byte(CLASS_WITH_MEMBERS_AND_TYPES);
    Int32(objectId);
    String(className);
    Int32(static_cast<std::int32_t>(members.size()));
    // The format stores the members by column: all names, then all binary types, then the extra
    // type bytes. One loop over the members would interleave them.
    for (const MemberType& member : members) String(member.name);
    for (const MemberType& member : members) Byte(member.binaryType);
    for (const MemberType& member : members) {
        // Other kinds have no extra byte here; writing one would shift everything after it.
        if (member.binaryType == NRBF_PRIMITIVE || member.binaryType == NRBF_PRIMITIVE_ARRAY) {
            Byte(member.primitiveType);
        }
    }
    return Int32(libraryId);
}

NrbfWriter& NrbfWriter::PrimitiveValue(std::uint64_t value, int size) {
    Little(value, size);
    return *this;
}

NrbfWriter& NrbfWriter::MemberReference(std::int32_t idRef) {
    Byte(MEMBER_REFERENCE);
    return Int32(idRef);
}

NrbfWriter& NrbfWriter::ObjectNull() {
    return Byte(OBJECT_NULL);
}

NrbfWriter& NrbfWriter::ArraySinglePrimitive(std::int32_t objectId, std::uint8_t primitiveType,
                                             const std::vector<std::uint32_t>& elements,
                                             int elementSize) {
    Byte(ARRAY_SINGLE_PRIMITIVE);
    Int32(objectId);
    Int32(static_cast<std::int32_t>(elements.size()));
    Byte(primitiveType);
    for (std::uint32_t element : elements) Little(element, elementSize);
    return *this;
}

NrbfWriter& NrbfWriter::MessageEnd() {
    return Byte(MESSAGE_END);
}

std::vector<std::uint8_t> OldSaveStream(std::uint32_t signature,
                                        const std::vector<std::uint32_t>& dataPoints) {
    NrbfWriter writer;
    // The reference comes before the array it names, so a reader can resolve it only after reading
    // further.
    writer.Header()
        .Library(NRBF_LIBRARY_ID, NRBF_LIBRARY_NAME)
        .ClassWithMembersAndTypes(1, "PersistentStateV1",
                                  {{"signature", NRBF_PRIMITIVE, NRBF_UINT32},
                                   {"dataPoints", NRBF_PRIMITIVE_ARRAY, NRBF_UINT32}},
                                  NRBF_LIBRARY_ID)
        .PrimitiveValue(signature, 4)
        .MemberReference(NRBF_ARRAY_ID)
        .ArraySinglePrimitive(NRBF_ARRAY_ID, NRBF_UINT32, dataPoints)
        .MessageEnd();
    return writer.Bytes();
}

}  // namespace save::testing
