// libFuzzer target: the reader of atlas cache entries (*.atlas).
#include "fuzz/fuzz_entry.h"
#include "fuzz/hostile_reader_checks.h"

GIZMO_FUZZ_TARGET("atlas_cache", fuzz::CheckAtlasReader)
