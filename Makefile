# The two commands of the README: `make run` and `make test`.
.PHONY: run test build deps configure bench bench-web format deb soak fuzz valgrind web serve-web

# How long `make soak` and `make fuzz` run, in seconds.
SECONDS ?= 60

deps:
	@scripts/install-deps

configure: deps
	@test -f build/build.ninja || cmake --preset default

build: configure
	cmake --build --preset default

run: build
	build/bin/latihan-geografi

test: build web
	ctest --preset default
	@test -f build-asan/build.ninja || cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan
	ctest --preset web

# The web app: build-web/site/ holds the whole static site. Debian's emcc finds acorn here.
export NODE_PATH := /usr/share/nodejs
web: deps
	@test -f build-web/build.ninja || cmake --preset web
	cmake --build --preset web

serve-web: web
	node web/serve.mjs build-web/site 8080

# The web app and its one file beside the reference page in headless Chromium: transfer, first
# screen, memory, CPU at rest, taps and Lighthouse's mobile audit.
bench-web: web
	node web/bench.mjs

# The Debian package, in build/: install it with `apt install ./build/latihan-geografi_*.deb`.
deb: build
	cd build && cpack --config CPackConfig.cmake

# The reference page to measure against, and optionally the bin folder of an earlier build to
# show beside this one (BEFORE=path/to/build/bin).
PAGE ?= ../shared/peer/quiz.html
BEFORE ?=

bench: build
	build/bin/latihan-geografi-bench
	build/bin/latihan-window-bench build/bin/latihan-geografi build/bin/latihan-geografi-benchapp \
	  $(PAGE) $(if $(BEFORE),$(BEFORE)/latihan-geografi $(BEFORE)/latihan-geografi-benchapp)

# Seeded random commands against the driver on the sanitizer build, fresh seeds until the time
# is up; SEED=N starts from seed N, as a failure names it.
soak: deps
	@test -f build-asan/build.ninja || cmake --preset asan
	cmake --build --preset asan --target latihan-sim-tests
	SOAK_SECONDS=$(SECONDS) SOAK_SEED=$(SEED) build-asan/bin/latihan-sim-tests '--gtest_filter=RandomEventsTest.*' --gtest_brief=1

# libFuzzer on the bank loader, from the corpus in fuzz/corpus; what it finds stays in build-fuzz/.
fuzz: deps
	@test -f build-fuzz/build.ninja || cmake --preset fuzz
	cmake --build --preset fuzz --target latihan-loader-fuzz
	@mkdir -p build-fuzz/corpus
	build-fuzz/bin/latihan-loader-fuzz -max_total_time=$(SECONDS) -dict=fuzz/loader.dict \
	  -max_len=8192 -print_final_stats=1 -artifact_prefix=build-fuzz/ build-fuzz/corpus fuzz/corpus

# A scripted window session (offscreen, debug build) under memcheck; any error outside the Qt
# and system library suppressions fails it.
valgrind: deps
	@test -f build-debug/build.ninja || cmake --preset debug
	cmake --build --preset debug --target latihan-window-session
	@mkdir -p build-debug/runtime && chmod 700 build-debug/runtime
	QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(CURDIR)/build-debug/runtime \
	  valgrind --tool=memcheck --error-exitcode=1 --leak-check=full --show-leak-kinds=definite \
	  --errors-for-leak-kinds=definite --num-callers=40 --suppressions=tests/qt/memcheck.supp \
	  build-debug/bin/latihan-window-session

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
