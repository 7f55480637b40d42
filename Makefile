# Thin wrapper over CMake. Every target sets up what it needs first. The configurations
# (plain, sanitized, clang, package) are CMakePresets.json's; the build directories follow
# BUILD (build, build-sanitized, build-clang, build-deb by default).
BUILD ?= build
# Added to the plain and clang configurations, after the preset's own settings.
CMAKE_FLAGS ?=
# Parallel jobs of the build and of the test run; empty for Ninja's own choice and nproc.
JOBS ?=
# Added to every configuration, the sanitized and clang builds too (CI makes warnings errors).
EXTRA_CMAKE_FLAGS ?=

.DEFAULT_GOAL := build
.PHONY: setup configure configure-tests build run demo test test-plain test-sanitized test-clang bench fuzz \
        soak install deb deb-build clean test-browser readme-picture

setup:
	@scripts/install-deps.sh

# A new build directory starts without the tests, so that running a program needs no
# GoogleTest; the targets that run tests turn them on, and they stay on in that directory.
configure: setup
	@cmake --preset plain -S . -B $(BUILD) $(CMAKE_FLAGS) $(EXTRA_CMAKE_FLAGS) \
	  $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DBUILD_TESTING=OFF) >/dev/null

configure-tests:
	@scripts/install-deps.sh --test
	@cmake --preset plain -S . -B $(BUILD) $(CMAKE_FLAGS) $(EXTRA_CMAKE_FLAGS) -DBUILD_TESTING=ON >/dev/null

build: configure
	@cmake --build $(BUILD) $(if $(JOBS),-j$(JOBS))

# Each builds only the program it starts.
run: configure
	@cmake --build $(BUILD) $(if $(JOBS),-j$(JOBS)) --target quillmar
	@$(BUILD)/quillmar

demo: configure
	@cmake --build $(BUILD) $(if $(JOBS),-j$(JOBS)) --target noframedemo
	@$(BUILD)/noframedemo

# The suite runs twice: as built, and under AddressSanitizer and UBSan.
test: test-plain test-sanitized

test-plain: configure-tests
	@cmake --build $(BUILD) $(if $(JOBS),-j$(JOBS))
	@cd $(BUILD) && ctest --output-on-failure -j$(or $(JOBS),$$(nproc))

test-sanitized:
	@scripts/install-deps.sh --test
	@cmake --preset sanitized -S . -B $(BUILD)-sanitized $(EXTRA_CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)-sanitized $(if $(JOBS),-j$(JOBS))
	@cd $(BUILD)-sanitized && ctest --output-on-failure -j$(or $(JOBS),$$(nproc))

# The suite once more, built with clang.
test-clang:
	@scripts/install-deps.sh --test --clang
	@cmake --preset clang -S . -B $(BUILD)-clang $(CMAKE_FLAGS) $(EXTRA_CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)-clang $(if $(JOBS),-j$(JOBS))
	@cd $(BUILD)-clang && ctest --output-on-failure -j$(or $(JOBS),$$(nproc))

# The preview's pictures as a reader sees them: the worked examples' windows, built by
# quillmar from the journals in tests/pictures/, drawn as SVG and HTML in headless Chromium
# (and the SVG by rsvg-convert), their cells' colours and their text checked against the dumps.
test-browser: configure
	@scripts/install-deps.sh --browser
	@cmake --build $(BUILD) $(if $(JOBS),-j$(JOBS)) --target quillmar
	@python3 tests/pictures/browser_check.py $(BUILD)/quillmar
	@out=$$(mktemp) && trap 'rm -f "$$out"' EXIT && \
	  $(MAKE) --no-print-directory readme-picture README_PICTURE="$$out" >/dev/null && \
	  if cmp -s "$$out" doc/window.svg; then echo "doc/window.svg is as make readme-picture draws it"; \
	  else echo "doc/window.svg is out of date: run make readme-picture" >&2; exit 1; fi

# The README's picture of a window built with quillmar: a worked example's journal replayed,
# its program's screen drawn by --dump=svg into doc/window.svg.
README_JOURNAL ?= tests/pictures/divided.journal
README_PICTURE ?= doc/window.svg
readme-picture: configure
	@cmake --build $(BUILD) $(if $(JOBS),-j$(JOBS)) --target quillmar
	@dir=$$(mktemp -d) && trap 'rm -rf "$$dir"' EXIT && \
	  (cd "$$dir" && $(CURDIR)/$(BUILD)/quillmar --replay $(CURDIR)/$(README_JOURNAL) >/dev/null) && \
	  $(BUILD)/quillmar --preview "$$dir"/*.bas --dump=svg --output "$(README_PICTURE)" && \
	  echo "$(README_PICTURE)"

# The long random-key runs of the whole program: KEYS keys (default a million), SEED to replay
# a run; SOAK_BUILD=build-sanitized runs them under the sanitizers (after make test-sanitized).
# The second run gives shell> and the DOS window real commands that print random bytes.
KEYS ?= 1000000
SEED ?=
SOAK_BUILD ?= $(BUILD)
soak: configure-tests
	@cmake --build $(SOAK_BUILD) $(if $(JOBS),-j$(JOBS)) --target random_keys_run
	@$(SOAK_BUILD)/tests/soak/random_keys_run --keys $(KEYS) $(if $(SEED),--seed $(SEED))
	@$(SOAK_BUILD)/tests/soak/random_keys_run --keys $(KEYS) $(if $(SEED),--seed $(SEED)) --real-commands

PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# The package's build (deb-build) is measured beside this one: it is what a Debian user runs.
bench: configure-tests deb-build
	@scripts/install-deps.sh --bench
	@cmake --build $(BUILD) $(if $(JOBS),-j$(JOBS)) --target quillmar_bench
	@bench/run.sh $(BUILD) $(abspath $(DEB_BUILD))/quillmar

fuzz:
	@scripts/install-deps.sh --fuzz
	@fuzz/run.sh

# The Debian package, built in a directory of its own as Debian builds: with its compiler
# flags and without the tests, linked to the system's shared C library, maths library and
# terminal libraries, so that a fix to any of them reaches the program; the compiler's C++
# runtime is linked in (QUILLMAR_STATIC_CXX_RUNTIME in the package preset), since loading
# libstdc++.so and libgcc_s.so takes longer than the rest of the start. The package lands in
# $(BUILD); lintian checks it.
DEB_BUILD ?= $(BUILD)-deb
deb: deb-build
	@rm -f $(DEB_BUILD)/quillmar_*.deb
	@cd $(DEB_BUILD) && cpack -G DEB >/dev/null
	@mkdir -p $(BUILD)
	@deb=$$(cd $(DEB_BUILD) && ls quillmar_*.deb) && cp $(DEB_BUILD)/$$deb $(BUILD)/ && \
	  echo $(BUILD)/$$deb && lintian --fail-on error $(BUILD)/$$deb

# The programs as the package builds them.
deb-build:
	@scripts/install-deps.sh --deb
	@export DEB_BUILD_MAINT_OPTIONS=hardening=+all && CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  cmake --preset package -S . -B $(DEB_BUILD) >/dev/null
	@cmake --build $(DEB_BUILD) $(if $(JOBS),-j$(JOBS))

clean:
	rm -rf $(BUILD)
