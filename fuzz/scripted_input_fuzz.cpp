// libFuzzer target: the reader of scripted input (--input FILE).
#include "fuzz/fuzz_entry.h"
#include "fuzz/hostile_reader_checks.h"

GIZMO_FUZZ_TARGET("scripted_input", fuzz::CheckScriptedInputReader)
