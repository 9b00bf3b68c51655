#!/usr/bin/env python3
"""Writes the hand-made seeds of the settings, level file, clip cache, atlas cache and scripted
input targets into fuzz/corpus/<target>/. Each target gets sound files and the hostile ones the
readers must refuse (giant claims, non-finite or out-of-range numbers, wrong checksums)."""
import json, os, struct, sys

ROOT = os.path.dirname(os.path.abspath(__file__))
M64 = (1 << 64) - 1


def write(target, name, data):
    os.makedirs(os.path.join(ROOT, target), exist_ok=True)
    if isinstance(data, str):
        data = data.encode()
    with open(os.path.join(ROOT, target, name), "wb") as f:
        f.write(data)


def rotl(v, r):
    return ((v << r) | (v >> (64 - r))) & M64


K1, K2, K3 = 0x9E3779B185EBCA87, 0xC2B2AE3D27D4EB4F, 0x165667B19E3779F9


def atlas_hash(b, seed=0):
    """The atlas cache's checksum (engine/render/atlas_cache.cpp)."""
    rnd = lambda lane, word: (rotl((lane + word * K2) & M64, 31) * K1) & M64
    word = lambda at: struct.unpack_from("<Q", b, at)[0]
    lanes = [(seed + K1 + K2) & M64, (seed + K2) & M64, seed, (seed - K1) & M64]
    p, n = 0, len(b)
    while n >= 32:
        lanes = [rnd(lanes[i], word(p + 8 * i)) for i in range(4)]
        p, n = p + 32, n - 32
    h = (rotl(lanes[0], 1) + rotl(lanes[1], 7) + rotl(lanes[2], 12) + rotl(lanes[3], 18) + len(b) * K3) & M64
    while n >= 8:
        h = (rotl(h ^ rnd(0, word(p)), 27) * K1 + K3) & M64
        p, n = p + 8, n - 8
    while n > 0:
        h = (rotl(h ^ ((b[p] * K3) & M64), 11) * K1) & M64
        p, n = p + 1, n - 1
    h ^= h >> 33; h = (h * K2) & M64; h ^= h >> 29; h = (h * K3) & M64
    return h ^ (h >> 32)


def clip_checksum(b):
    """The clip cache's checksum (ClipCache::PayloadChecksum): FNV-1a over 64-bit words."""
    h = 0xCBF29CE484222325 ^ len(b)
    at = 0
    while at + 8 <= len(b):
        h = ((h ^ struct.unpack_from("<Q", b, at)[0]) * 0x100000001B3) & M64
        h ^= h >> 29
        at += 8
    for c in b[at:]:
        h = ((h ^ c) * 0x100000001B3) & M64
    return h


def atlas(pages, sprites, warnings, tokens, key=0x1234, seal=True):
    b = b"GZAT" + struct.pack("<IQIII", 1, key, len(pages), len(sprites), len(warnings))
    for w, h in pages:
        b += struct.pack("<II", w, h)
    for name, page, rect, floats in sprites:
        b += struct.pack("<I", len(name)) + name + struct.pack("<I4i", page, *rect) + struct.pack("<11f", *floats)
    for w in warnings:
        b += struct.pack("<I", len(w)) + w
    b += tokens
    return b + struct.pack("<Q", atlas_hash(b) if seal else 0)


def clip(channels, rate, samples, key=0x42, frames=None, seal=True):
    payload = b"".join(struct.pack("<h", s) for s in samples)
    frames = len(samples) // channels if frames is None else frames
    return b"GZCL" + struct.pack("<IQIIQQ", 2, key, channels, rate, frames, clip_checksum(payload) if seal else 1) + payload


SPRITE = (b"dot", 0, (0, 0, 2, 2), (0, 0, 0.5, 1, 0.5, 0.5, 100, 0, 0, 0, 0))
RUN = 0x80000000
write("atlas_cache", "one_page.atlas",
      atlas([(4, 2)], [SPRITE], [b"broken.svg: cannot parse"],
            struct.pack("<I", RUN | 5) + b"\xff\x00\x00\xff" + struct.pack("<I", 3) + b"\x01\x02\x03\x04" * 3))
write("atlas_cache", "two_pages.atlas",
      atlas([(2, 2), (3, 1)], [SPRITE, (b"b", 1, (0, 0, 3, 1), SPRITE[3])], [],
            struct.pack("<I", RUN | 4) + b"\0\0\0\0" + struct.pack("<I", 3) + b"\x10" * 12))
write("atlas_cache", "forged_giant.atlas",
      atlas([(32768, 32768)] * 256, [SPRITE], [], (struct.pack("<I", RUN | (1 << 30)) + b"\xff" * 4) * 256))
write("atlas_cache", "unsealed.atlas", atlas([(4, 2)], [SPRITE], [], struct.pack("<I", RUN | 8) + b"\0" * 4, seal=False))
write("atlas_cache", "header_only.atlas", b"GZAT" + struct.pack("<IQ", 1, 0x1234))

write("clip_cache", "mono.clip", clip(1, 48000, [0, 1000, -1000, 32767, -32768, 5]))
write("clip_cache", "stereo.clip", clip(2, 44100, [1, 2, 3, 4, 5, 6, 7, 8]))
write("clip_cache", "bad_checksum.clip", clip(1, 48000, [9, 9, 9], seal=False))
write("clip_cache", "frames_claimed.clip", clip(1, 48000, [1, 2], frames=1 << 40))
write("clip_cache", "header_cut.clip", clip(1, 48000, [])[:30])

write("settings", "sound.json", json.dumps({"webBaseAddress": "https://example.org/", "supportEmail": "help@example.org",
                                            "dailyPuzzleServiceAddress": "http://127.0.0.1:8080"}))
write("settings", "hostile.json", json.dumps({"webBaseAddress": "javascript:alert(1)", "storeListingAddress": 7,
                                              "supportEmail": "a b@c", "analyticsServiceAddress": ["https://x"]}))
write("settings", "not_json.json", "{\"webBaseAddress\": ")
write("settings", "deep.json", "[" * 200 + "]" * 200)

levels = os.path.join(ROOT, "..", "..", "content", "levels")
base = json.load(open(os.path.join(levels, "Level.001.json")))
for name in ("Level.001.json", "TwoCup.001.json", "JewelCollect.001.json"):
    write("level_file", name, open(os.path.join(levels, name)).read())


def hostile(name, change):
    level = json.loads(json.dumps(base))
    change(level)
    write("level_file", name, json.dumps(level))


def first_part(key, value):
    return lambda l: l["parts"][0].__setitem__(key, value)


hostile("rotation_period_tiny.json", first_part("secondsPerRotation", 1e-10))
hostile("x_huge.json", first_part("x", 1e300))
hostile("level_num_fraction.json", lambda l: l.__setitem__("levelNum", 1.5))
hostile("count_overflow.json", lambda l: l.__setitem__("initialRedirectorCount", 2e9))
hostile("menu_scene.json", lambda l: l.__setitem__("scene", "Menu.Main"))
hostile("many_planks.json", lambda l: l["parts"].extend([{"type": "Plank", "from": [0, 0], "to": [1, 0]}] * 600))
hostile("cycles_huge.json", lambda l: l["solution"][0].__setitem__("cycles", 2e9) if l["solution"] else None)

write("scripted_input", "sound.json", json.dumps([
    {"t": 0.5, "type": "tap", "x": 360, "y": 640},
    {"t": 1, "type": "drag", "x": 100, "y": 1000, "toX": 600, "toY": 300, "duration": 0.5, "steps": 30, "finger": 1},
    {"t": 2, "type": "key", "key": "back"}, {"t": 2.5, "type": "down", "x": 1, "y": 1}, {"t": 3, "type": "up"}]))
write("scripted_input", "steps_huge.json", json.dumps([{"t": 0, "type": "drag", "x": 1, "y": 1, "toX": 2, "toY": 2, "steps": 1e9}]))
write("scripted_input", "duration_huge.json", json.dumps([{"t": 0, "type": "drag", "x": 1, "y": 1, "toX": 2, "toY": 2, "duration": 1e7}]))
write("scripted_input", "finger_wraps.json", json.dumps([{"t": 0, "type": "down", "x": 1, "y": 1, "finger": 4294967296}]))
write("scripted_input", "events_object.json", json.dumps({"events": [{"t": 0, "type": "keydown", "key": "Space"}]}))
