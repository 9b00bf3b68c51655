// libFuzzer target: the reader of level files (content/levels/*.json).
#include "fuzz/fuzz_entry.h"
#include "fuzz/hostile_reader_checks.h"

GIZMO_FUZZ_TARGET("level_file", fuzz::CheckLevelReader)
