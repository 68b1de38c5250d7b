# make run  - install what is missing, build the tool, run the example program
# make test - the same set-up and build, then every test: the tool's own
#   tests against a build with AddressSanitizer and UndefinedBehaviorSanitizer
#   (in $(BUILD)-asan), what the tool makes (pages, programs) with the plain
#   tool, and the fuzz targets
# make test-asan - the sanitized part of make test alone; any report fails its test
# make bench - build and run the benchmarks; BENCH_BASELINE=OTHER/tool/கெல
#   times the programs of another build of the tool beside this one's
# make random-programs - 10,000 generated programs must each build (SEEDS=0-10000)
# make fuzz  - build the fuzz targets (clang) and run each for FUZZ_SECONDS
BUILD ?= build
TOOL := $(BUILD)/tool/கெல
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# Debian's em++ runs whichever python3 comes first on the PATH; a version
# manager's shim there costs more processor time per call than em++ itself
# takes to start, and the tests call em++ hundreds of times. The system
# interpreter is the one Debian's emscripten and the set-up's packages serve.
SYSTEM_PYTHON := $(wildcard /usr/bin/python3)
ifneq ($(SYSTEM_PYTHON),)
export EMSDK_PYTHON ?= $(SYSTEM_PYTHON)
CMAKE_PYTHON := -DPython3_EXECUTABLE=$(SYSTEM_PYTHON)
endif

FUZZ_BUILD ?= $(BUILD)-fuzz
FUZZ_SECONDS ?= 1800

.PHONY: all setup configure build tool run test test-plain fuzz-test bench clean test-asan fuzz-build fuzz

all: build

setup:
	@sh scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_PYTHON) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The tool and its folder only: what running a program needs.
tool: configure
	@cmake --build $(BUILD) -j $(JOBS) --target kela kela_web_objects

run: tool
	cd examples && "$(CURDIR)/$(TOOL)" முதன்மை.உல்வெ

# Every test runs once where it tells most. The tool's own code (unit tests,
# driver, preview server) is tested sanitized only: a sanitizer report is a
# failure there, and a test that passes sanitized passes plain. What the tool
# makes is tested with the plain tool, as users run it: the browser suites
# (the docs' page examples among them), the random programs and the
# differential check. The golden programs and the docs' console examples run
# sanitized only: the programs they build are the same from either tool.
PLAIN_LABELS := ^(web|random_programs|differential)$$
PLAIN_EXCLUDED := ^driver$$

test: test-plain fuzz-test test-asan

test-plain: setup configure
	@cmake --build $(BUILD) -j $(JOBS) --target kela kela_web_objects kela_emit_unit
	ctest --test-dir $(BUILD) -j $(JOBS) -L '$(PLAIN_LABELS)' -LE '$(PLAIN_EXCLUDED)' --output-on-failure

fuzz-test: fuzz-build
	ctest --test-dir $(FUZZ_BUILD) -j $(JOBS) --output-on-failure

# Sanitized code (the sanitizer pass, the fuzz targets) is compiled at -O1
# with line tables: twice as quick to build as -O2 -g, and still enough for a
# report's stack to name file and line. Those trees are built from scratch
# and never edited in, so their files compile a batch at a time (unity
# builds): most of a file's compile is the headers it shares with the others.
SANITIZER_FLAGS := -O1 -g1 -DNDEBUG
BATCHED := -DCMAKE_UNITY_BUILD=ON

# Of the tests of what the tool makes, the sanitized pass leaves out the
# browser suites, the random programs and the differential check: their front
# end work is what the golden programs and the fuzz targets run sanitized.
UNSANITIZED_LABELS := ^(web|random_programs|differential)$$

# A report ends the process with status 1 and its stack; leaks count too.
SANITIZER_ENV := ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

test-asan: setup
	@cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_PYTHON) -DKELA_SANITIZE=ON $(BATCHED) \
	  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$(SANITIZER_FLAGS)" -DKELA_TEST_CACHE=$(CURDIR)/$(BUILD)/test-cache >/dev/null
	@cmake --build $(BUILD)-asan -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(BUILD)-asan -j $(JOBS) -LE '$(UNSANITIZED_LABELS)' --output-on-failure

# The lexer, parser and generator under libFuzzer with ASan and UBSan; its
# own build directory, tests and findings (fuzz/README.md).
fuzz-build: setup
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_PYTHON) -DCMAKE_CXX_COMPILER=clang++ \
	  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$(SANITIZER_FLAGS)" -DKELA_FUZZ=ON -DKELA_WEB=OFF $(BATCHED) >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target kela_fuzz

# Then every console program the generator target kept must compile with g++.
fuzz: fuzz-build build
	@sh fuzz/run_all.sh $(FUZZ_BUILD)/fuzz $(FUZZ_SECONDS)
	@python3 fuzz/compile_corpus.py $(BUILD) $(FUZZ_BUILD)/fuzz $(JOBS)

bench: setup
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_PYTHON) -DKELA_BENCH=ON >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@for b in $(BUILD)-bench/bench/*_bench; do echo "== $$b"; $$b; done
	@echo "== bench/edit_to_output.py (build time of a console program)"
	@/usr/bin/python3 bench/edit_to_output.py $(BUILD)-bench/tool
	@echo "== bench/vs_python (generated programs against python3)"
	@/usr/bin/python3 bench/vs_python/run_bench.py --tool $(BUILD)-bench/tool/கெல $(if $(BENCH_BASELINE),--baseline $(BENCH_BASELINE))
	@echo "== bench/web_drawing (headless Chromium)"
	@/usr/bin/python3 bench/web_drawing/run_bench.py $(BUILD)-bench/tool
	@echo "== bench/web_widgets (headless Chromium)"
	@/usr/bin/python3 bench/web_widgets/run_bench.py $(BUILD)-bench/tool
	@echo "== bench/web_scale (headless Chromium)"
	@/usr/bin/python3 bench/web_scale/run_bench.py $(BUILD)-bench/tool
	@echo "== bench/web_reload (headless Chromium, port 6931)"
	@/usr/bin/python3 bench/web_reload/run_bench.py $(BUILD)-bench/tool/கெல

SEEDS ?= 0-10000
.PHONY: random-programs
random-programs: tool
	/usr/bin/python3 tests/random_programs/check.py --tool $(TOOL) --seeds $(SEEDS) --jobs $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-asan $(FUZZ_BUILD)
