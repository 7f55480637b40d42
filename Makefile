# Thin wrapper over CMake. Every target sets up what it needs first.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: setup build run demo test test-plain test-sanitized bench fuzz soak install clean

setup:
	@scripts/install-deps.sh

build: setup
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)

run: build
	@$(BUILD)/quillmar

demo: build
	@$(BUILD)/noframedemo

# The suite runs twice: as built, and under AddressSanitizer and UBSan.
test: test-plain test-sanitized

test-plain: build
	@cd $(BUILD) && ctest --output-on-failure -j$$(nproc)

test-sanitized: setup
	@cmake -S . -B $(BUILD)-sanitized -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLMAR_SANITIZE=ON >/dev/null
	@cmake --build $(BUILD)-sanitized
	@cd $(BUILD)-sanitized && ctest --output-on-failure -j$$(nproc)

# The long random-key runs of the whole program: KEYS keys (default a million), SEED to replay
# a run; SOAK_BUILD=build-sanitized runs them under the sanitizers (after make test-sanitized).
# The second run gives shell> and the DOS window real commands that print random bytes.
KEYS ?= 1000000
SEED ?=
SOAK_BUILD ?= $(BUILD)
soak: build
	@cmake --build $(SOAK_BUILD) --target random_keys_run
	@$(SOAK_BUILD)/tests/soak/random_keys_run --keys $(KEYS) $(if $(SEED),--seed $(SEED))
	@$(SOAK_BUILD)/tests/soak/random_keys_run --keys $(KEYS) $(if $(SEED),--seed $(SEED)) --real-commands

PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

bench: setup
	@scripts/install-deps.sh --bench
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)
	@if [ -x bench/run.sh ]; then bench/run.sh $(BUILD); else echo "no benchmarks yet"; fi

fuzz: setup
	@scripts/install-deps.sh --fuzz
	@if [ -x fuzz/run.sh ]; then fuzz/run.sh; else echo "no fuzz targets yet"; fi

clean:
	rm -rf $(BUILD)
