# The two entry points of the Quick start. Both install what is missing first.
GENERATOR := -G Ninja
JOBS ?= $(shell nproc)

.PHONY: deps configure build run run-zorvan package install help test test-plain test-asan test-clang fuzz bench format tiled-images route routes demo
.DEFAULT_GOAL := build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B build $(GENERATOR) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build build -j $(JOBS)

# Builds only the program and the content it compiles in, then starts it.
run: configure
	@cmake --build build -j $(JOBS) --target zorvan-desktop
	./build/zorvan-desktop

run-zorvan: configure
	@cmake --build build -j $(JOBS) --target zorvan
	./build/zorvan

# build/zorvan_VERSION_ARCH.deb, its dependencies found by dpkg-shlibdeps.
package: build
	@cd build && cpack -G DEB

# Into /usr/local, or PREFIX=...
PREFIX ?= /usr/local
install: build
	@cmake --install build --prefix $(PREFIX)

help:
	@echo "make             build everything (installs missing Debian packages first)"
	@echo "make run         build and start zorvan-desktop, the game as a desktop program"
	@echo "make run-zorvan  build and start zorvan, the game in its fixed 796x448 window"
	@echo "make test        every test: Release, then ASan + UBSan (build-asan/), then clang (build-clang/)"
	@echo "make test-plain  every test of the Release build only"
	@echo "make test-asan   every test under ASan + UBSan only"
	@echo "make test-clang  every test built by clang only"
	@echo "make fuzz        each fuzz target for FUZZ_SECONDS (default 600)"
	@echo "make bench       the benchmarks"
	@echo "make package     the Debian package build/zorvan_*.deb"
	@echo "make install     install the programs, menu entry and icons (PREFIX=/usr/local)"
	@echo "make format      clang-format every C++ file"
	@echo "make tiled-images  chunk pictures for editing the act maps in Tiled"
	@echo "make routes      search a route through each of the 19 acts again (content/routes/)"
	@echo "make route ZONE=Z ACT=A  search one act's route again"
	@echo "make demo ZONE=Z search the attract demo of zone 0, 2 or 4 again (content/demos/)"
	@echo "make deps        install the Debian packages the build needs"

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

# The stored routes the tests replay (content/routes/), searched again after an act
# changed. The build never searches; it only replays what these write.
ZONE ?= 0
ACT ?= 0
# The acts whose search needs a wider beam: zone 3's loops are only passed with the speed
# of a drop onto a slope, which a narrow beam loses to the positions further right.
ROUTE_OPTIONS_3_0 := --beam 256 --budget 60000000
ROUTE_OPTIONS_3_1 := --beam 128
ROUTE_OPTIONS_3_2 := --beam 256 --budget 60000000
route: configure
	@cmake --build build -j $(JOBS) --target zorvan-route
	@mkdir -p content/routes
	./build/tools/route/zorvan-route $(ZONE) $(ACT) $(ROUTE_OPTIONS_$(ZONE)_$(ACT)) --out content/routes/zone$(ZONE)_act$(ACT).txt

routes: configure
	@cmake --build build -j $(JOBS) --target zorvan-route
	@mkdir -p content/routes
	@for zone_act in 0.0 0.1 0.2 2.0 2.1 2.2 4.0 4.1 4.2 1.0 1.1 1.2 3.0 3.1 3.2 5.0 5.1 1.3 5.2; do \
		zone=$${zone_act%.*}; act=$${zone_act#*.}; \
		$(MAKE) --no-print-directory route ZONE=$$zone ACT=$$act || exit 1; \
	done

# An attract demo searched again on its act (content/demos/zoneZ.txt, ZONE 0, 2 or 4),
# with the entry count its stream has in content/demos/demos.json; the first zone's demo
# keeps its opening pause and run.
DEMO_ENTRIES_0 := 64
DEMO_ENTRIES_2 := 152
DEMO_ENTRIES_4 := 64
DEMO_OPENING_0 := --opening content/demos/openings/zone0.txt
# zone 4's hero looks around the first stretch of road first, so that he does not stand
# past the screen's edge at the act's end for the demo's last frames
DEMO_OPENING_4 := --opening content/demos/openings/zone4.txt --beam 48
demo: configure
	@cmake --build build -j $(JOBS) --target zorvan-demo
	./build/tools/route/zorvan-demo $(ZONE) $(DEMO_ENTRIES_$(ZONE)) $(DEMO_OPENING_$(ZONE)) --out content/demos/zone$(ZONE).txt
