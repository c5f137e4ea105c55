# make        builds the game, its content and the tools
# make run    builds and starts the game
# make test   builds and runs every test, also under the sanitizers
# make soak   plays every level at random on 200 seeds (LEVELS="2 3", SEEDS=20 for less)
# make bench  measures speed and memory
# make level7 builds only what is needed to play level 7 in the playtest driver

JOBS ?= $(shell nproc)
SEEDS ?= 200
CONFIGURE = cmake -S . -G Ninja --log-level=WARNING $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
SOURCES = $(shell find app levels platform room shell stage tests tools -name '*.cpp' -o -name '*.h')

.PHONY: all run test soak bench format setup

all: build/build.ninja
	@ninja -C build -j$(JOBS)

run: all
	build/zirizeva

test: all build/sanitized/build.ninja
	@clang-format --dry-run --Werror $(SOURCES)
	@ninja -C build/sanitized -j$(JOBS)
	ctest --test-dir build/sanitized -j$(JOBS) --output-on-failure
	ctest --test-dir build -j$(JOBS) --output-on-failure

soak: all
	@tools/soak $(SEEDS) $(LEVELS)

bench: all
	@tools/bench/run

level%: build/build.ninja
	@ninja -C build -j$(JOBS) playtest shell-content $@-content

format:
	@clang-format -i $(SOURCES)

setup:
	@tools/setup

build/build.ninja: | setup
	$(CONFIGURE) -B build

build/sanitized/build.ninja: | setup
	$(CONFIGURE) -B build/sanitized -DSANITIZE=ON -DCONTENT_DIR=$(CURDIR)/build/content
