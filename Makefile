# Two commands matter: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test test-sanitize bench fuzz package clean

all: build

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j2

run: build
	./$(BUILD)/kelvora.bin

test: build
	cd $(BUILD) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j2 --timeout 300

# The unit tests and the tour again, built with address, leak and undefined-behaviour checks in a
# folder of their own; any report stops the run and fails it. tests/lsan.supp lists only what the
# system libraries keep until the process ends. The other runs of the whole binary are timed against
# the clock and stay with the plain build.
SANITIZE_BUILD ?= build-sanitize
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVORA_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j2
	cd $(SANITIZE_BUILD) && export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
	    ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 && \
	    ctest --output-on-failure -j2 --timeout 600 -E '^Binary\.' && \
	    ctest --output-on-failure --timeout 600 -R '^Binary\.TestTour'

# The real window on the software OpenGL rasteriser (when xvfb-run is there), then the frame
# benchmark last: its summary line ends the output.
WINDOW_PLACES = "harbour-noon --start 90 --time 12:00" "reef-night --start 1100 --time 23:00" \
                "coast-dusk --start 1600 --time 19:30"
bench: build
	@for b in $(BUILD)/bench_*; do [ "$$b" = "$(BUILD)/bench_frame" ] || "$$b" || exit 1; done
	@if command -v xvfb-run >/dev/null 2>&1; then \
	    for p in $(WINDOW_PLACES); do \
	        set -- $$p; label=$$1; shift; \
	        KELVORA_BIN=$(BUILD)/kelvora.bin ./tools/window-cpu.sh $$label 10 --nosave "$$@"; \
	    done; \
	fi
	@./$(BUILD)/bench_frame

# The save and settings parsers under libFuzzer, FUZZ_SECONDS each, from the seeds in tests/fuzz/.
FUZZ_SECONDS ?= 60
FUZZ_BUILD ?= build-fuzz
fuzz:
	./scripts/install-deps.sh fuzz
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DKELVORA_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j2 --target fuzz_SaveParse fuzz_SettingsParse
	@for t in SaveParse:save SettingsParse:settings; do \
	    name=$${t%%:*}; seeds=tests/fuzz/corpus_$${t##*:}; \
	    mkdir -p $(FUZZ_BUILD)/corpus_$$name; \
	    echo "fuzz: $$name for $(FUZZ_SECONDS) s"; \
	    log=$(FUZZ_BUILD)/fuzz_$$name.log; \
	    ./$(FUZZ_BUILD)/fuzz_$$name -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -print_final_stats=1 \
	        $(FUZZ_BUILD)/corpus_$$name $$seeds >$$log 2>&1; rc=$$?; \
	    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|Done|SUMMARY)" $$log; \
	    if [ $$rc -ne 0 ]; then tail -40 $$log; echo "fuzz: $$name failed"; exit 1; fi; \
	    echo "fuzz: $$name no crash"; \
	done

# The Debian package from a build of its own (the game, its data and manual pages only; stripped
# when packed), stamped with the last commit's time so that two builds of one tree give the same
# package; then the menu entry and the AppStream file are validated and the package is unpacked and
# checked for the installed layout.
PACKAGE_BUILD ?= build-package
PACKAGE_BUILD_TYPE ?= RelWithDebInfo
package:
	./scripts/install-deps.sh package
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(PACKAGE_BUILD_TYPE) \
	    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON $(CMAKE_FLAGS)
	export SOURCE_DATE_EPOCH=$${SOURCE_DATE_EPOCH:-$$(git log -1 --format=%ct 2>/dev/null || date +%s)} && \
	    cmake --build $(PACKAGE_BUILD) -j2 --target kelvora kelvora_man && cd $(PACKAGE_BUILD) && cpack
	./scripts/check-package.sh $(PACKAGE_BUILD)

clean:
	rm -rf $(BUILD)
