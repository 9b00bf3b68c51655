// libFuzzer target: the reader of clip cache entries (<key>.clip).
#include "fuzz/fuzz_entry.h"
#include "fuzz/hostile_reader_checks.h"

GIZMO_FUZZ_TARGET("clip_cache", fuzz::CheckClipReader)
