# The quick start: `make run` and `make test` each install what is missing, configure and build
# into build/, then run the program or the whole test suite.

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: run test package build format clean

run: build
	$(BUILD_DIR)/app/kestrine

test: build
	@scripts/install-deps.sh test
	ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS)

# A .deb of the program in build/, for apt-get install ./build/kestrine_*.deb
package: build
	@scripts/install-deps.sh package
	cd $(BUILD_DIR) && cpack

build: $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

$(BUILD_DIR)/build.ninja:
	@scripts/install-deps.sh build
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD_DIR)
