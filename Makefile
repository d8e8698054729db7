# The two commands of the README: `make run` and `make test`.
.PHONY: run test build deps configure bench format deb web serve-web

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

# The Debian package, in build/: install it with `apt install ./build/latihan-geografi_*.deb`.
deb: build
	cd build && cpack --config CPackConfig.cmake

bench: build
	build/bin/latihan-geografi-bench

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
