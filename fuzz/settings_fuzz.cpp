// libFuzzer target: the reader of the settings file (settings.json).
#include "fuzz/fuzz_entry.h"
#include "fuzz/hostile_reader_checks.h"

GIZMO_FUZZ_TARGET("settings", fuzz::CheckSettingsReader)
