# The two commands of the README: `make run` and `make test`. Everything else is a convenience.
PRESET ?= $(if $(CI),ci,default)
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)
ARGS   ?=

.PHONY: setup configure build run test bench asan fuzz soak-saves format clean levels-report package

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD) --parallel $(JOBS)

# The game alone: a newcomer waits for the program, not for every test.
run: configure
	@cmake --build $(BUILD) --parallel $(JOBS) --target gizmodrome
	@bash scripts/run.sh $(BUILD)/app/gizmodrome $(ARGS)

test: build
	@cd $(BUILD) && ctest --output-on-failure --parallel $(JOBS) --timeout 600

# The solver table of every level: all placements of its inventory, how many solve, the
# fewest pieces that do, whether one piece over the goal solves. BUDGET caps the runs a level.
BUDGET ?= 3000
levels-report: build
	@$(BUILD)/tools/level_check/level_check --report --budget 0 content/levels/Level.001.json | head -1
	@ls content/levels/*.json | xargs -P $(JOBS) -n 1 \
		$(BUILD)/tools/level_check/level_check --report --no-header --budget $(BUDGET) | sort -k2,2n
	@echo "* bounded: only the first BUDGET placements, fewest pieces first, were run"

# The Debian package of the game (build/<preset>/package/gizmodrome_*.deb).
package: build
	@cd $(BUILD) && cpack -G DEB -B package >/dev/null && ls package/*.deb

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
