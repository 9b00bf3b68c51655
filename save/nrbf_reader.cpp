/*
 * Decodes a binary object stream into a graph in one forward pass, then checks the graph as a
 * whole. Cursor does the bounded byte reads, while GraphReader loops over the records, picks a
 * reader by the type byte and fills the graph until the message end. A library must come before
 * the classes that name it, but a reference may point to an object further on, so references are
 * checked after the last record. A failed check throws, so no half-read graph reaches the caller.
 */
#include "save/nrbf_reader.h"

#include <set>
#include <string>

namespace save {

namespace {

// A read position in the stream; every read checks the bytes that remain.
class Cursor {
public:
    // Keeps a view and not a copy, so the caller's bytes must outlive the cursor.
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

    // `position` moves only after Need has passed, so it never exceeds the size and this
    // subtraction cannot wrap.
    std::size_t Remaining() const { return bytes.size() - position; }
    bool AtEnd() const { return position == bytes.size(); }

    // Compares with what is left instead of adding `count` to the position, so a huge count cannot
    // overflow the test.
    void Need(std::size_t count, const char* what) const {
        if (count > Remaining()) {
            throw NrbfError(std::string("stream ends inside ") + what + " at byte " +
                            std::to_string(position));
        }
    }

    std::uint8_t U8(const char* what) {
        Need(1, what);
        return bytes[position++];
    }

    // `size` bytes, little-endian, zero-extended.
    std::uint64_t Little(std::size_t size, const char* what) {
        Need(size, what);
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            // The bytes 34 12 give 0x34 | 0x1200 = 0x1234. Widening to 64 bits before the shift
            // keeps the high bytes, and `size` may be at most 8, since a shift of 64 or more is
            // undefined.
            value |= std::uint64_t{bytes[position + i]} << (8 * i);
        }
        position += size;
        return value;
    }

    std::int32_t I32(const char* what) {
        // The cast to 32 bits brings the sign back: FF FF FF FF is read as 4294967295 and becomes
        // -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(Little(4, what)));
    }

    // A count that may not be negative.
    std::size_t Count(const char* what) {
        const std::int32_t value = I32(what);
        if (value < 0) throw NrbfError(std::string("negative ") + what);
        return static_cast<std::size_t>(value);
    }

    // LengthPrefixedString: a length of 1..5 bytes, 7 bits each, low bits first, then that
    // many UTF-8 bytes (kept as they are).
    std::string String(const char* what) {
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            const std::uint8_t part = U8(what);
            // Four bytes have given 28 bits, so a fifth may add only three more, which keeps the
            // length at or below 0x7FFFFFFF. The same test refuses a fifth byte with its
            // continuation bit set.
            if (i == 4) {
                if (part > 0x07) throw NrbfError(std::string("length of ") + what + " too large");
                length |= std::uint32_t{part} << 28;
                break;
            }
            // The bytes AC 02 give 44 + (2 << 7) = 300; the clear top bit of 02 ends the length.
            length |= std::uint32_t{part & 0x7Fu} << (7 * i);
            if ((part & 0x80) == 0) break;
        }
        // Must come before the string is built, or a false length would read past the end of the
        // stream.
        Need(length, what);
        std::string text(reinterpret_cast<const char*>(bytes.data() + position), length);
        position += length;
        return text;
    }

private:
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

// Reads objects until the message end and checks the graph as a whole.
class GraphReader {
public:
    explicit GraphReader(std::span<const std::uint8_t> bytes) : in(bytes) {}

    // Good for one call per reader, as the cursor is used up and the graph is moved out.
    NrbfGraph Read() {
        ReadHeader();
        for (;;) {
            // U8 would throw here too; this test gives a missing message end its own message.
            if (in.AtEnd()) throw NrbfError("stream ends before its message end");
            const std::uint8_t record = in.U8("record type");
            if (record == NrbfReader::MESSAGE_END) break;
            switch (record) {
                case NrbfReader::BINARY_LIBRARY:
                    ReadLibrary();
                    break;
                case NrbfReader::CLASS_WITH_MEMBERS_AND_TYPES:
                    ReadClass();
                    break;
                case NrbfReader::ARRAY_SINGLE_PRIMITIVE:
                    ReadArray();
                    break;
                default:
                    throw NrbfError("unsupported record type " + std::to_string(record));
            }
        }
        CheckReferences();
        // `graph` is a member and not a local, so without the move it would be copied.
        return std::move(graph);
    }

private:
    void ReadHeader() {
        if (in.U8("header") != NrbfReader::SERIALIZED_STREAM_HEADER) {
            throw NrbfError("not a serialisation stream: no header record");
        }
        // Only stored for now, because the root object comes later in the stream; CheckReferences
        // makes sure it arrived.
        graph.rootId = in.I32("header");
        in.I32("header");  // header id, unused
        const std::int32_t major = in.I32("header");
        const std::int32_t minor = in.I32("header");
        if (major != 1 || minor != 0) {
            throw NrbfError("unsupported format version " + std::to_string(major) + "." +
                            std::to_string(minor));
        }
    }

    void ReadLibrary() {
        const std::int32_t libraryId = in.I32("library");
        std::string name = in.String("library name");
        // emplace keeps the first entry and answers false when the id is already there.
        if (!graph.libraries.emplace(libraryId, std::move(name)).second) {
            throw NrbfError("library id " + std::to_string(libraryId) + " declared twice");
        }
    }

    // Classes and arrays share one set of ids, so a reference can mean only one object, and the
    // later emplace into either map always finds its key free.
    void ClaimObjectId(std::int32_t objectId) {
        if (!objectIds.insert(objectId).second) {
            throw NrbfError("object id " + std::to_string(objectId) + " used twice");
        }
    }

    // Also used for array elements. Refusing size 0 here is what lets ReadArray divide by the
    // element size.
    static std::uint8_t PrimitiveOfMember(std::uint8_t primitiveType) {
        if (NrbfReader::PrimitiveSize(primitiveType) == 0) {
            throw NrbfError("unsupported primitive type " + std::to_string(primitiveType));
        }
        return primitiveType;
    }

    // The layout is in columns: all the names, then all the type bytes, then the extra type
    // details, the library id and at last the values. The loops must stay separate and in this
    // order to match it.
    void ReadClass() {
        NrbfClassRecord record;
        record.objectId = in.I32("class");
        ClaimObjectId(record.objectId);
        record.name = in.String("class name");
        // Each member takes at least a name length byte and a type byte.
        const std::size_t count = in.Count("member count");
        // With 10 bytes left, at most 5 members are accepted, so a false count cannot make the
        // resize below allocate far more than the stream could fill.
        if (count > in.Remaining() / 2) throw NrbfError("member count exceeds the stream");
        record.members.resize(count);
        for (NrbfMember& member : record.members) member.name = in.String("member name");
        for (NrbfMember& member : record.members) {
            member.binaryType = in.U8("member type");
            if (member.binaryType > NrbfBinaryType::PRIMITIVE_ARRAY) {
                throw NrbfError("unknown member type " + std::to_string(member.binaryType));
            }
        }
        for (NrbfMember& member : record.members) {
            switch (member.binaryType) {
                case NrbfBinaryType::PRIMITIVE:
                case NrbfBinaryType::PRIMITIVE_ARRAY:
                    member.primitiveType = PrimitiveOfMember(in.U8("member primitive type"));
                    break;
                case NrbfBinaryType::SYSTEM_CLASS:
                    member.typeName = in.String("member class name");
                    break;
                case NrbfBinaryType::CLASS:
                    member.typeName = in.String("member class name");
                    // Read only to step over the four bytes; this id is neither kept nor checked,
                    // unlike the class's own library below.
                    in.I32("member class library");
                    break;
                default:
                    break;  // String, Object and the other arrays carry no more
            }
        }
        record.libraryId = in.I32("class library");
        if (graph.libraries.count(record.libraryId) == 0) {
            throw NrbfError("class " + record.name + " names undeclared library " +
                            std::to_string(record.libraryId));
        }
        // The values carry no names or types of their own, so they can be read only once each
        // member's type is known.
        for (NrbfMember& member : record.members) ReadMemberValue(member);
        graph.classes.emplace(record.objectId, std::move(record));
    }

    // A primitive value stands bare in the stream, while any other begins with a record type byte.
    // Only null and a reference are taken there, so a string member with its text inline is
    // refused.
    void ReadMemberValue(NrbfMember& member) {
        if (member.binaryType == NrbfBinaryType::PRIMITIVE) {
            member.valueKind = NrbfMember::VALUE_PRIMITIVE;
            member.primitiveBits =
                in.Little(NrbfReader::PrimitiveSize(member.primitiveType), "member value");
            return;
        }
        const std::uint8_t record = in.U8("member value");
        if (record == NrbfReader::OBJECT_NULL) {
            member.valueKind = NrbfMember::VALUE_NULL;
        } else if (record == NrbfReader::MEMBER_REFERENCE) {
            member.valueKind = NrbfMember::VALUE_REFERENCE;
            member.idRef = in.I32("member reference");
        } else {
            throw NrbfError("unsupported member value record " + std::to_string(record));
        }
    }

    void ReadArray() {
        NrbfPrimitiveArray array;
        array.objectId = in.I32("array");
        ClaimObjectId(array.objectId);
        const std::size_t length = in.Count("array length");
        array.primitiveType = PrimitiveOfMember(in.U8("array element type"));
        const std::size_t size = NrbfReader::PrimitiveSize(array.primitiveType);
        // Dividing avoids the overflow that length * size could have. With 12 bytes left, an Int32
        // array may have at most 3 elements. Each element takes 8 bytes in memory, so one-byte
        // types grow eightfold.
        if (length > in.Remaining() / size) throw NrbfError("array length exceeds the stream");
        array.elements.resize(length);
        for (std::uint64_t& element : array.elements) element = in.Little(size, "array element");
        graph.arrays.emplace(array.objectId, std::move(array));
    }

    // Checks that each target exists but not what kind it is: a reference may lead to a class or
    // an array, and whoever follows it has to look in the right map.
    void CheckReferences() const {
        if (objectIds.count(graph.rootId) == 0) {
            throw NrbfError("root object " + std::to_string(graph.rootId) + " is missing");
        }
        for (const auto& [id, record] : graph.classes) {
            for (const NrbfMember& member : record.members) {
                if (member.valueKind == NrbfMember::VALUE_REFERENCE &&
                    objectIds.count(member.idRef) == 0) {
                    throw NrbfError("member " + member.name + " refers to missing object " +
                                    std::to_string(member.idRef));
                }
            }
        }
    }

    Cursor in;
    NrbfGraph graph;
    // The ids of all classes and arrays read so far.
    std::set<std::int32_t> objectIds;
};

}  // namespace

std::size_t NrbfReader::PrimitiveSize(std::uint8_t primitiveType) {
    switch (primitiveType) {
        case NrbfPrimitiveType::BOOLEAN:
        case NrbfPrimitiveType::BYTE:
        case NrbfPrimitiveType::SBYTE:
            return 1;
        case NrbfPrimitiveType::INT16:
        case NrbfPrimitiveType::UINT16:
            return 2;
        case NrbfPrimitiveType::INT32:
        case NrbfPrimitiveType::UINT32:
        case NrbfPrimitiveType::SINGLE:
            return 4;
        case NrbfPrimitiveType::INT64:
        case NrbfPrimitiveType::UINT64:
        case NrbfPrimitiveType::DOUBLE:
        case NrbfPrimitiveType::TIME_SPAN:
        case NrbfPrimitiveType::DATE_TIME:
            return 8;
        // Answers 0 instead of throwing and leaves the refusal to PrimitiveOfMember.
        default:
            return 0;
    }
}

// Each call has its own GraphReader, so calls share no state.
NrbfGraph NrbfReader::Read(std::span<const std::uint8_t> bytes) {
    return GraphReader(bytes).Read();
}

}  // namespace save
