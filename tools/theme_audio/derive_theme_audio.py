#!/usr/bin/env python3
"""Writes a theme's audio recipes (content/themes/<Theme>/audio) from an arrangement file here.

    python3 tools/theme_audio/derive_theme_audio.py            # every arrangement
    python3 tools/theme_audio/derive_theme_audio.py candy.json  # one

An arrangement re-scores the tunes and effects of a source theme for another theme: its own
General MIDI instruments (`programs`, by the source's program number; `drumKit` for every drum
part), tempo (`tempo`: a factor), key (`transpose`: semitones on every pitched part), which
source tune plays in which music slot (`music`: a slot of the source, or "Theme:slot" for a
tune of another theme), the titles of its tunes (`titles`), a
velocity lift for instruments that sound softer than the ones they replace (`louder`, by the
new program number), and for the
synthesised effects a change of waveform (`waves`), a pitch factor (`pitch`; a loop's tones land on multiples of 20 Hz), a filter factor
(`cutoff`; loops of noise keep theirs), a tremolo factor (`tremolo`; loops keep theirs) and seeds moved by `seedOffset`. Every one of the
theme's clip slots comes out of it; the output is repeatable.
"""

import copy
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source folders free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "theme_art"))
from files import write_if_changed  # noqa: E402

THEMES = os.path.normpath(os.path.join(HERE, "..", "..", "content", "themes"))

# Clip slots whose recipes live in their own file, by file name.
FILE_SLOTS = {
    "levelMusic": "level_music.json", "minigameMusic": "minigame_music.json",
    "menuMusic": "menu_music.json", "runningMusic": "running_music.json",
    "levelCompleteBad": "level_complete_bad.json", "levelCompleteGood": "level_complete_good.json",
    "levelCompleteGreat": "level_complete_great.json", "levelCompleteMedal": "level_complete_medal.json",
}


def scale(value, factor):
    """A number or a breakpoint list [[time, value], ...] times factor."""
    if isinstance(value, list):
        return [[t, round(v * factor, 3)] for t, v in value]
    return round(value * factor, 3)


class Arranger:
    def __init__(self, plan):
        self.plan = plan
        self.programs = {int(k): v for k, v in plan["programs"].items()}

    def score(self, score, title=None):
        out = copy.deepcopy(score)
        out["tempo"] = round(out.get("tempo", 120) * self.plan["tempo"], 1)
        if title:
            out["title"] = title
        for name, part in out.get("parts", {}).items():
            if part.get("drums"):
                part["program"] = self.plan["drumKit"]
                continue
            program = part.get("program", 0)
            if program not in self.programs:
                raise ValueError(f"{self.plan['theme']}: no instrument for program {program} ({name})")
            part["program"] = self.programs[program]
            lift = self.plan.get("louder", {}).get(str(part["program"]), 0)
            if lift:
                part["velocity"] = min(127, part.get("velocity", 100) + lift)
            part["transpose"] = part.get("transpose", 0) + self.plan["transpose"]
        return out

    def synth(self, synth):
        out = copy.deepcopy(synth)
        fx = self.plan["effects"]
        if "seed" in out:
            out["seed"] = out["seed"] + fx["seedOffset"]
        if "preset" in out:
            if "pitch" in out or out["preset"] == "click":
                out["pitch"] = round(out.get("pitch", 1.0) * fx["pitch"], 3)
            return out
        for layer in out.get("layers", []):
            wave = layer.get("wave", "sine")
            layer["wave"] = fx["waves"].get(wave, wave)
            if "frequency" in layer:
                layer["frequency"] = scale(layer["frequency"], fx["pitch"])
                if out.get("loop") and not isinstance(layer["frequency"], list):
                    # whole cycles in every twentieth of a second, so a loop sounds the same
                    # just before its seam as just after it
                    layer["frequency"] = max(20, 20 * round(layer["frequency"] / 20))
            # filtered noise in a loop keeps its filter: a darker noise drifts in level over
            # the loop, and the seam would be heard
            noise_loop = out.get("loop") and layer["wave"] in ("white", "pink", "brown")
            if "cutoff" in layer and not noise_loop:
                layer["cutoff"] = scale(layer["cutoff"], fx["cutoff"])
            # a loop keeps its tremolo, which was chosen to meet itself at the seam
            if "tremoloRate" in layer and not out.get("loop"):
                layer["tremoloRate"] = round(layer["tremoloRate"] * fx["tremolo"], 3)
        return out

    def recipe(self, recipe, title=None):
        """One clip recipe: a score, a synth or a mix of them."""
        out = copy.deepcopy(recipe)
        if "score" in out:
            out["score"] = self.score(out["score"], title)
        if "synth" in out:
            out["synth"] = self.synth(out["synth"])
        if "mix" in out:
            out["mix"] = [self.recipe(item) for item in out["mix"]]
        return out


def read(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def write(path, value):
    return write_if_changed(path, json.dumps(value, indent=2) + "\n")


def derive(plan_path):
    plan = read(plan_path)
    plan.setdefault("theme", os.path.basename(plan_path))
    arranger = Arranger(plan)
    source = os.path.join(THEMES, plan["source"], "audio")
    target = os.path.join(THEMES, plan["theme"], "audio")
    os.makedirs(target, exist_ok=True)
    index = read(os.path.join(source, "sounds.json"))
    slots = {}
    changed = False
    music = plan.get("music", {})
    for slot, recipe in index["slots"].items():
        if slot in FILE_SLOTS:
            from_theme, _, from_slot = music.get(slot, slot).rpartition(":")
            tune_folder = os.path.join(THEMES, from_theme, "audio") if from_theme else source
            tune = read(os.path.join(tune_folder, FILE_SLOTS[from_slot]))
            # the slot keeps its own looping and length; only the tune moves
            own = read(os.path.join(source, FILE_SLOTS[slot]))
            result = arranger.recipe(tune, plan["titles"][slot])
            for key in ("peak", "maxSeconds", "fadeOut"):
                if key in own:
                    result[key] = own[key]
                else:
                    result.pop(key, None)
            result["score"]["loop"] = own["score"].get("loop", False)
            if not result["score"]["loop"]:
                result["score"].pop("loop")
            changed |= write(os.path.join(target, FILE_SLOTS[slot]), result)
            slots[slot] = FILE_SLOTS[slot]
        else:
            slots[slot] = arranger.recipe(recipe)
    changed |= write(os.path.join(target, "sounds.json"), {"theme": plan["theme"], "slots": slots})
    print(f"{plan['theme']}: {len(slots)} slots from {plan['source']}" + ("" if changed else " (unchanged)"))


def main():
    names = sys.argv[1:] or sorted(n for n in os.listdir(HERE) if n.endswith(".json"))
    for name in names:
        derive(os.path.join(HERE, name))


if __name__ == "__main__":
    main()
