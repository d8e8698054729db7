# The two commands of the README: `make run` and `make test`.
.PHONY: run test build deps configure bench format

deps:
	@scripts/install-deps

configure: deps
	@test -f build/build.ninja || cmake --preset default

build: configure
	cmake --build --preset default

run: build
	build/bin/latihan-geografi

test: build
	ctest --preset default
	@test -f build-asan/build.ninja || cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# The reference page to measure against, and optionally the bin folder of an earlier build to
# show beside this one (BEFORE=path/to/build/bin).
PAGE ?= ../shared/peer/quiz.html
BEFORE ?=

bench: build
	build/bin/latihan-geografi-bench
	build/bin/latihan-window-bench build/bin/latihan-geografi build/bin/latihan-geografi-benchapp \
	  $(PAGE) $(if $(BEFORE),$(BEFORE)/latihan-geografi $(BEFORE)/latihan-geografi-benchapp)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
