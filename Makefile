# The two commands a newcomer needs: `make play` and `make test`.
# Each installs the missing packages of its own set first (tools/install-deps.sh):
# playing needs the compiler, libraries and fonts; testing adds its tools.

JOBS ?= $(shell n=$$(nproc); m=$$(( $$(awk '/MemAvailable/ {print int($$2/1048576)}' /proc/meminfo) / 2 )); [ $$m -lt 1 ] && m=1; [ $$n -gt $$m ] && n=$$m; echo $$n)
ARGS ?=

FUZZ_SECONDS ?= 60

.PHONY: deps deps-play play test bench fuzz soak content build-release build-test format clean

deps-play:
	@bash tools/install-deps.sh play

deps:
	@bash tools/install-deps.sh test

build-release: deps-play
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

play: build-release
	./build/release/plugpuzzle $(ARGS)

build-test: deps
	@cmake --preset test >/dev/null
	@cmake --build --preset test -j $(JOBS)

test: build-test
	ctest --preset test -j $(JOBS)

bench: deps
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	./build/bench/bench/plugs_bench $(ARGS)

# The long soak against the sanitizer build: 1,000 kills, 20 two-copy rounds and a
# million frames of random play in each scene (KILLS=, ROUNDS=, FRAMES=, SEED= to change).
soak: build-test
	@bash tools/soak.sh build/test

# Runs every fuzz target for FUZZ_SECONDS each (libFuzzer, clang); `make test` runs a short,
# seeded replay of the same targets.
fuzz:
	@bash tools/install-deps.sh fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@bash tools/run-fuzz.sh build/fuzz $(FUZZ_SECONDS)

# Rewrites the generated sounds, sprites, icons and meshes under content/ from tools/.
content: deps-play
	@cmake --preset release -DPLUGS_CONTENT_TOOLS=ON >/dev/null
	@cmake --build --preset release -j $(JOBS) --target regen-content

format: deps
	@find engine game app tests bench tools -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
