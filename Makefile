# The two entry points of the Quick start. Both install what is missing first.
GENERATOR := -G Ninja
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test test-plain test-asan test-clang fuzz bench format tiled-images

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B build $(GENERATOR) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build build -j $(JOBS)

run: build
	./build/zorvan

test-plain: configure
	@cmake --build build -j $(JOBS)
	@cd build && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	@cmake -S . -B build-asan $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DZORVAN_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

# The same tests built by clang: golden traces and pictures must not depend on the
# compiler.
test-clang: deps
	@cmake -S . -B build-clang $(GENERATOR) -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build build-clang -j $(JOBS)
	@cd build-clang && ctest --output-on-failure -j $(JOBS)

test: test-plain test-asan test-clang

# Runs every fuzz target for FUZZ_SECONDS (clang, libFuzzer, ASan + UBSan), each from
# its saved corpus; see tools/fuzz/README.md.
FUZZ_SECONDS ?= 600
fuzz: deps
	@cmake -S . -B build-fuzz $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DZORVAN_SANITIZE=ON -DZORVAN_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target zorvan-fuzzers
	@bash scripts/fuzz.sh build-fuzz $(FUZZ_SECONDS)

bench: build
	./build/zorvan-bench

format:
	@find platform vdp assets game tools tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

# Chunk pictures for editing the act maps in Tiled (content/level/zone*/generated/, not committed).
tiled-images: configure
	@cmake --build build --target zorvan-level
	@./build/tools/level/zorvan-level tiled-images --manifest content/level/zones.json
