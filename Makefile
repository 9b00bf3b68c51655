# The two commands of the README: `make run` and `make test`. Everything else is a convenience.
PRESET ?= $(if $(CI),ci,default)
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)
ARGS   ?=

.PHONY: setup configure build run test bench asan fuzz soak-saves format clean

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD) --parallel $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD)/app/gizmodrome $(ARGS)

test: build
	@cd $(BUILD) && ctest --output-on-failure --parallel $(JOBS) --timeout 600

bench: build
	@bash scripts/bench.sh $(BUILD)

asan:
	@$(MAKE) --no-print-directory test PRESET=asan

fuzz:
	@bash scripts/fuzz.sh $(ARGS)

# The long kill -9 loop during saves (`make test` runs 40 kills): KILLS=N sets the count.
KILLS ?= 2000
soak-saves: build
	@GIZMO_SOAK_KILLS=$(KILLS) $(BUILD)/tests/save/test_save --gtest_filter='SaveKillLoop.*'

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build
