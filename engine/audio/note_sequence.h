#pragma once

#include <cstdint>
#include <vector>

namespace engine::audio {

// One key press on one channel. Times are in beats of the sequence's tempo.
struct Note {
    double start = 0.0;     // beats from the start of the sequence
    double duration = 1.0;  // beats the key is held (the instrument's release follows)
    int channel = 0;        // 0..15; NoteSequence::PERCUSSION_CHANNEL plays the drum kit
    int key = 60;           // MIDI key 0..127 (60 = middle C; on the drum channel, the drum)
    int velocity = 100;     // 1..127; notes outside 1..127 are left out
};

// The instrument of one channel.
struct ChannelSetup {
    int channel = 0;
    int program = 0;       // General MIDI program 0..127 (0 piano, 33 fingered bass, 48 strings);
                           // on the drum channel, the kit (0 standard)
    float volume = 1.0f;   // channel volume 0..1
    float pan = 0.0f;      // -1 left .. +1 right
};

// A piece of music as notes for a General MIDI instrument set: what themes describe their songs
// and jingles with, and what NoteRenderer turns into an AudioClip.
struct NoteSequence {
    // The drum channel; General MIDI counts channels from 1 and calls it channel 10.
    static constexpr int PERCUSSION_CHANNEL = 9;

    double tempo = 60.0;  // beats per minute; at 60 a beat is one second
    std::vector<ChannelSetup> channels;  // channels not listed play program 0 at full volume
    std::vector<Note> notes;
    // 0: a one-shot; the clip lasts until the last note has rung out. More than 0: a loop of
    // this many beats; the clip is exactly that long and whatever still sounds past its end
    // (release, reverb) is laid over its start, so the clip repeats without a seam.
    double loopLength = 0.0;

    NoteSequence& Add(int channel, double start, double duration, int key, int velocity = 100) {
        notes.push_back({start, duration, channel, key, velocity});
        return *this;
    }
    double SecondsPerBeat() const { return tempo > 0.0 ? 60.0 / tempo : 1.0; }
    // The beat at which the last note is released (0 without notes).
    double EndBeat() const;
    // A digest of everything that changes the rendered sound, to cache renders by content.
    std::uint64_t Hash() const;
};

}  // namespace engine::audio
