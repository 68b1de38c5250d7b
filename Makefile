# make run  - install what is missing, build the tool, run the example program
# make test - the same set-up and build, then every test
# make bench - build and run the benchmarks
# make fuzz  - build the fuzz targets (clang) and run each for FUZZ_SECONDS
BUILD ?= build
TOOL := $(BUILD)/tool/கெல
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

FUZZ_BUILD ?= $(BUILD)-fuzz
FUZZ_SECONDS ?= 1800

.PHONY: all setup configure build tool run test bench clean fuzz-build fuzz

all: build

setup:
	@sh scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The tool and its folder only: what running a program needs.
tool: configure
	@cmake --build $(BUILD) -j $(JOBS) --target kela kela_web_objects

run: tool
	cd examples && "$(CURDIR)/$(TOOL)" முதன்மை.உல்வெ

test: build fuzz-build
	ctest --test-dir $(FUZZ_BUILD) -j $(JOBS) --output-on-failure
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

# The lexer, parser and generator under libFuzzer with ASan and UBSan; its
# own build directory, tests and findings (fuzz/README.md).
fuzz-build: setup
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DKELA_FUZZ=ON -DKELA_WEB=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target kela_fuzz

# Then every console program the generator target kept must compile with g++.
fuzz: fuzz-build build
	@sh fuzz/run_all.sh $(FUZZ_BUILD)/fuzz $(FUZZ_SECONDS)
	@python3 fuzz/compile_corpus.py $(BUILD) $(FUZZ_BUILD)/fuzz $(JOBS)

bench: setup
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELA_BENCH=ON >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@for b in $(BUILD)-bench/bench/*_bench; do echo "== $$b"; $$b; done
	@echo "== bench/web_drawing (headless Chromium)"
	@/usr/bin/python3 bench/web_drawing/run_bench.py $(BUILD)-bench/tool
	@echo "== bench/web_widgets (headless Chromium)"
	@/usr/bin/python3 bench/web_widgets/run_bench.py $(BUILD)-bench/tool
	@echo "== bench/web_reload (headless Chromium, port 6931)"
	@/usr/bin/python3 bench/web_reload/run_bench.py $(BUILD)-bench/tool/கெல

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(FUZZ_BUILD)
