# Two commands matter: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench clean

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

clean:
	rm -rf $(BUILD)
