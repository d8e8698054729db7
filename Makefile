# The two commands of the README: `make run` and `make test`.
.PHONY: run test build deps configure bench format deb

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

# The Debian package, in build/: install it with `apt install ./build/latihan-geografi_*.deb`.
deb: build
	cd build && cpack --config CPackConfig.cmake

bench: build
	build/bin/latihan-geografi-bench

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
