#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "save/persistent_state_v1.h"

namespace save {

// The save file of earlier releases, "wendrick_qel.dat": the progress record as the .NET
// binary serialiser wrote it. An MS-NRBF stream whose root is a class record named
// "PersistentStateV1" with the members `signature` (UInt32) and `dataPoints` (a reference to a
// single-dimension UInt32 array). Only ever read, once, to migrate; the game never writes it.
class OldSaveFormat {
public:
    OldSaveFormat() = delete;

    static constexpr std::string_view CLASS_NAME = "PersistentStateV1";

    // The record held by `bytes`, as stored (its signature is not checked here and its data
    // points are not lengthened). None when the stream is sound but its root is some other
    // object. Throws NrbfError when the bytes are no readable stream, or when the record lacks
    // its signature or its data-point array, or has them with other types.
    static std::optional<PersistentStateV1> Read(std::span<const std::uint8_t> bytes);
};

}  // namespace save
