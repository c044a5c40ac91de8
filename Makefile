# The commands of the README:
#   make run      installs what is missing, builds and starts Quillmark
#   make test     installs what is missing, builds and runs every test
#   make install  builds the same and installs the program under PREFIX (by default /usr/local)
# They build the same optimised program with debug info in the same folder, so that one follows the
# other without building anything again, and a failing test can be read in a debugger or a backtrace.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
# More cache entries for CMake, e.g. CMAKE_OPTIONS=-DQUILLMARK_WERROR=ON; given, they configure again.
CMAKE_OPTIONS ?=
PREFIX ?= /usr/local

.PHONY: all deps configure build run test install clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@if [ -n "$(CMAKE_OPTIONS)" ] || [ ! -f $(BUILD_DIR)/build.ninja ] || \
	    ! grep -qx 'CMAKE_BUILD_TYPE:STRING=$(BUILD_TYPE)' $(BUILD_DIR)/CMakeCache.txt; then \
	  cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_OPTIONS); \
	fi

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/quillmark

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD_DIR)
