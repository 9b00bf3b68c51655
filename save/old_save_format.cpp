/*
 * Converts an old binary save into a PersistentStateV1 by reading the whole graph, checking the
 * root's class and then following the root's members. A stream with another root gives no value,
 * while a broken stream or a save with the wrong members throws NrbfError.
 */
#include "save/old_save_format.h"

#include <string>

#include "save/nrbf_reader.h"

namespace save {

namespace {

const NrbfMember& RequireMember(const NrbfClassRecord& record, std::string_view name,
                                std::uint8_t binaryType) {
    const NrbfMember* member = record.FindMember(name);
    if (member == nullptr) {
        throw NrbfError("record has no member " + std::string(name));
    }
    // For an array member primitiveType is the element type, so one test serves both `signature`
    // and `dataPoints`.
    if (member->binaryType != binaryType || member->primitiveType != NrbfPrimitiveType::UINT32) {
        throw NrbfError("member " + std::string(name) + " is not of the UInt32 kind expected");
    }
    return *member;
}

}  // namespace

std::optional<PersistentStateV1> OldSaveFormat::Read(std::span<const std::uint8_t> bytes) {
    // `root`, the members and `array` all point into this graph, so it has to live until the
    // record is filled.
    const NrbfGraph graph = NrbfReader::Read(bytes);
    const NrbfClassRecord* root = graph.RootClass();
    if (root == nullptr || root->name != CLASS_NAME) return std::nullopt;

    PersistentStateV1 record;
    const NrbfMember& signature = RequireMember(*root, "signature", NrbfBinaryType::PRIMITIVE);
    // Nothing is lost, since a UInt32 was read from four bytes and zero-extended.
    record.signature = static_cast<std::uint32_t>(signature.primitiveBits);

    // Without its array the record is no save at all.
    const NrbfMember& dataPoints =
        RequireMember(*root, "dataPoints", NrbfBinaryType::PRIMITIVE_ARRAY);
    if (dataPoints.valueKind != NrbfMember::VALUE_REFERENCE) {
        throw NrbfError("record has no data-point array");
    }
    const NrbfPrimitiveArray* array = graph.FindArray(dataPoints.idRef);
    // The reader only ensures that the reference leads to some object, which may be a class or an
    // array of another type.
    if (array == nullptr || array->primitiveType != NrbfPrimitiveType::UINT32) {
        throw NrbfError("dataPoints refers to no UInt32 array");
    }
    record.dataPoints.reserve(array->elements.size());
    for (std::uint64_t element : array->elements) {
        record.dataPoints.push_back(static_cast<std::uint32_t>(element));
    }
    return record;
}

}  // namespace save
