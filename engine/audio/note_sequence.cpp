/*
 * Finds the beat where a sequence's last note is released, and digests its contents so that equal
 * sequences get equal hashes. Hash feeds tempo, loop length, channels and notes into one running
 * value in list order, so the same notes listed differently hash differently.
 */
#include "engine/audio/note_sequence.h"

#include <algorithm>
#include <bit>

namespace engine::audio {
namespace {

// FNV-1a, 64 bit: stable across runs and builds, which std::hash is not promised to be.
class Digest {
public:
    // Takes the low byte first by shifting, so the machine's byte order has no effect.
    void Add(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash_ = (hash_ ^ ((value >> (8 * i)) & 0xFF)) * 0x100000001B3ull;
        }
    }
    void Add(double value) { Add(std::bit_cast<std::uint64_t>(value)); }
    void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
    // Sign-extends first: -1 goes in as eight 0xFF bytes.
    void Add(int value) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace

double NoteSequence::EndBeat() const {
    double end = 0.0;
    for (const Note& note : notes) {
        // A negative duration counts as zero; start 2 with duration 1.5 ends at 3.5.
        end = std::max(end, note.start + std::max(note.duration, 0.0));
    }
    return end;
}

std::uint64_t NoteSequence::Hash() const {
    Digest digest;
    digest.Add(tempo);
    digest.Add(loopLength);
    // The count marks where the channel list stops and other data begins.
    digest.Add(static_cast<std::uint64_t>(channels.size()));
    for (const ChannelSetup& setup : channels) {
        digest.Add(setup.channel);
        digest.Add(setup.program);
        digest.Add(setup.volume);
        digest.Add(setup.pan);
    }
    digest.Add(static_cast<std::uint64_t>(notes.size()));
    for (const Note& note : notes) {
        digest.Add(note.start);
        digest.Add(note.duration);
        digest.Add(note.channel);
        digest.Add(note.key);
        digest.Add(note.velocity);
    }
    return digest.Value();
}

}  // namespace engine::audio
