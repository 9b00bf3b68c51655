/*
 * Describes four machine effects as data for the synthesiser; no sample is rendered here. Each
 * function sets the clip-wide fields, shapes its layers and hands them over in one list at the
 * end. Rolling and whoosh build a first layer and copy it, so an edit to that layer also reaches
 * the copies, except in the fields they set again. Nothing is shared between calls, and equal
 * arguments give equal descriptions.
 */
#include "audio/machine_sounds.h"

#include <algorithm>
#include <cmath>

namespace audio {

using namespace engine::audio;

SynthSound RollingSound(double seconds, std::uint64_t seed) {
    SynthSound sound;
    sound.length = seconds;
    sound.seed = seed;
    sound.loop = true;
    // The seam blend takes at most a quarter of a short loop: 0.1 s from 0.4 s upwards, but 0.05 s
    // for a loop of 0.2 s.
    sound.crossfade = std::min(0.1, seconds / 4.0);
    sound.peak = 0.5;
    // The pulse of a marble turning over: a whole number of beats per loop so the seam is smooth.
    const double pulse = std::max(1.0, std::round(9.0 * seconds)) / seconds;
    const double held = seconds + 1.0;  // held past the end: the loop never releases

    SynthLayer rumble;
    rumble.waveform = Waveform::Brown;
    rumble.gate = held;
    rumble.envelope = {0.0, 0.0, 1.0, 0.0};
    rumble.filter = FilterType::LowPass;
    rumble.cutoff = 320.0;
    rumble.q = 1.2;
    // For 0.75 s, round(6.75) = 7 beats over the loop, about 9.33 a second; for 2 s it is 18
    // beats, 9 a second.
    rumble.tremoloRate = pulse;
    rumble.tremoloDepth = 0.35;

    SynthLayer body = rumble;
    body.waveform = Waveform::Pink;
    body.level = 0.5;
    body.filter = FilterType::BandPass;
    body.cutoff = 700.0;
    body.q = 1.5;
    body.tremoloDepth = 0.5;

    SynthLayer grit = rumble;
    grit.waveform = Waveform::White;
    grit.level = 0.04;
    grit.filter = FilterType::HighPass;
    grit.cutoff = 2500.0;
    // Doubling keeps the beats per loop whole, so this layer meets the seam in step as well.
    grit.tremoloRate = 2.0 * pulse;
    grit.tremoloDepth = 0.8;

    sound.layers = {rumble, body, grit};
    return sound;
}

SynthSound WhooshSound(double seconds, std::uint64_t seed) {
    SynthSound sound;
    sound.length = seconds;
    sound.seed = seed;
    sound.peak = 0.7;

    SynthLayer air;
    air.waveform = Waveform::Pink;
    air.gate = seconds * 0.45;
    // The release starts at the gate, so the tail ends with the clip: for 0.5 s, gate 0.225 plus
    // release 0.275 is 0.5.
    air.envelope = {seconds * 0.4, 0.0, 1.0, seconds * 0.55};
    air.filter = FilterType::BandPass;
    air.cutoff = {{0.0, 350.0}, {seconds * 0.45, 2600.0}, {seconds, 500.0}};
    air.q = 1.8;

    SynthLayer hiss = air;
    hiss.waveform = Waveform::White;
    hiss.level = 0.15;
    hiss.filter = FilterType::HighPass;
    hiss.cutoff = {{0.0, 2000.0}, {seconds * 0.45, 6000.0}, {seconds, 2500.0}};
    hiss.q = 0.707;

    sound.layers = {air, hiss};
    return sound;
}

SynthSound ClickSound(double pitch, std::uint64_t seed) {
    SynthSound sound;
    sound.length = 0.06;
    sound.seed = seed;
    sound.peak = 0.8;

    SynthLayer ping;
    ping.waveform = Waveform::Sine;
    ping.frequency = Curve::Sweep(2200.0 * pitch, 900.0 * pitch, 0.02);
    ping.gate = 0.0015;
    ping.envelope = {0.0008, 0.0, 1.0, 0.03};

    SynthLayer tick;
    tick.waveform = Waveform::White;
    tick.level = 0.6;
    tick.gate = 0.001;
    tick.envelope = {0.0002, 0.0, 1.0, 0.008};
    tick.filter = FilterType::HighPass;
    tick.cutoff = 3000.0 * pitch;

    sound.layers = {ping, tick};
    return sound;
}

SynthSound ExplosionSound(double seconds, std::uint64_t seed) {
    SynthSound sound;
    sound.length = seconds;
    sound.seed = seed;
    sound.peak = 0.9;

    SynthLayer thump;
    thump.waveform = Waveform::Sine;
    thump.frequency = Curve::Sweep(110.0, 38.0, 0.25);
    thump.gate = 0.02;
    thump.envelope = {0.002, 0.0, 1.0, 0.3};

    SynthLayer roar;
    roar.waveform = Waveform::Brown;
    roar.level = 1.2;
    roar.gate = 0.05;
    // Gate plus release comes to seconds - 0.01, so the roar has faded just before the clip ends:
    // 0.05 + 1.44 = 1.49 for 1.5 s.
    roar.envelope = {0.004, 0.0, 1.0, seconds - 0.06};
    roar.filter = FilterType::LowPass;
    roar.cutoff = Curve::Sweep(2400.0, 120.0, seconds * 0.8);
    roar.q = 0.9;

    SynthLayer crack;
    crack.waveform = Waveform::White;
    crack.level = 0.5;
    crack.gate = 0.01;
    crack.envelope = {0.001, 0.0, 1.0, 0.12};
    crack.filter = FilterType::LowPass1;
    crack.cutoff = Curve::Sweep(6000.0, 1500.0, 0.12);

    sound.layers = {thump, roar, crack};
    return sound;
}

}  // namespace audio
