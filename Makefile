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

# The frame benchmark runs last: its summary line ends the output.
bench: build
	@for b in $(BUILD)/bench_*; do [ "$$b" = "$(BUILD)/bench_frame" ] || "$$b" || exit 1; done
	@./$(BUILD)/bench_frame

clean:
	rm -rf $(BUILD)
