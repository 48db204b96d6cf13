# The quick start: `make run` and `make test` each install what is missing, configure and build
# into build/, then run the program or the whole test suite. The build folders are those of
# CMakePresets.json: build/, build-sanitize/ and build-release/; the Debian packages go to
# build-package/, and sbuild's and autopkgtest's systems to build-sbuild/.

JOBS ?= $(shell nproc)

FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
BENCH_RUNS ?= 30
FLAKE_RUNS ?= 20
FLAKE_LOAD ?= 0
FLAKE_ARGS ?=
# Through the environment, so that a regular expression's parentheses and bars reach ctest whole.
export FLAKE_ARGS

.PHONY: help run check test flake-check desktop-check package package-check reproducible sbuild sanitize fuzz bench bookworm-check trixie-check sid-check build format clean

# make alone runs the program, as before help was written above it.
.DEFAULT_GOAL := run

# Each target with the line after its "##".
help: ## this list
	@grep -E '^[a-z-]+:.*## ' $(MAKEFILE_LIST) | sed -E 's/^([a-z-]+):.*## (.*)/  make \1\t\2/' | expand -t 24

# The program alone: none of the tests is built first.
run: build/build.ninja ## the program alone, built and started
	cmake --build --preset program --parallel $(JOBS)
	build/app/kestrine

# The in-process suites alone, in seconds: they need nothing beyond the build's own packages.
check: build ## the in-process suites alone, in seconds
	ctest --preset check --parallel $(JOBS)

test: build ## the whole suite, installing what it needs
	@scripts/install-deps.sh test
	scripts/run-tests.sh default $(JOBS)

# The whole suite as make test runs it, FLAKE_RUNS times in a row, with FLAKE_LOAD processes beside
# it that each keep a core busy (make flake-check FLAKE_LOAD=12); then each test that failed at
# least once, how often, and its first failure, from ctest's own results, kept in
# build/flake-check/. FLAKE_ARGS go to each ctest (FLAKE_ARGS='-R ^tst_load$').
flake-check: build ## the suite FLAKE_RUNS times, FLAKE_LOAD cores busy, each failure counted
	@scripts/install-deps.sh test
	scripts/flake-check.sh $(FLAKE_RUNS) $(FLAKE_LOAD) $(JOBS)

# The program as a native Wayland client of GNOME Shell and of KWin, each headless in a session
# of its own, as make test runs it under weston (tests/sessions/tst_desktop.cpp).
desktop-check: build ## the program under GNOME Shell and KWin
	@scripts/install-deps.sh test desktop
	scripts/run-tests.sh desktop 2

# The Debian source package and the binary package built from debian/ by dpkg-buildpackage, in
# build-package/: the .dsc, the .deb (for apt-get install ./build-package/kestrine_*.deb), the
# .changes. dh builds with dpkg-buildflags' flags and hardening=+all, runs the in-process suites,
# and dates the files at debian/changelog's entry, so every build of one tree gives the same .deb.
package: ## the source and binary packages of this release, in build-package/
	@scripts/install-deps.sh build package
	scripts/package.sh build-package -J$(JOBS)

# The packages as Debian's checkers see them: lintian with nothing to say about the .dsc, the .deb
# and the .changes, hardening-check content, every compile with dpkg-buildflags' flags.
package-check: package ## the packages through lintian --pedantic and hardening-check
	scripts/check-package.sh build-package

# Two package builds of the checkout's HEAD must give the same .deb: reprotest's, the second
# under its variations of path, time, locale, umask, file order and more; where reprotest cannot
# run (no FUSE, or user namespaces refused, as in a chroot or many containers), two clones in
# different folders built under different time zones, umasks and locales. It says which ran.
reproducible: ## two package builds of HEAD, compared
	@scripts/install-deps.sh build package reproducible
	scripts/check-reproducible.sh $(JOBS)

# The source package built by sbuild in clean Debian 12, 13 and unstable systems that hold only
# its Build-Depends, as Debian's build daemons build it; then the release's lintian on what it
# built, and the installed package's tests (debian/tests) run by autopkgtest in clean systems of
# each release. The systems are mmdebstrap tarballs in build-sbuild/, made on the first run.
# SBUILD_RELEASES picks releases (CI picks the machine's own). Needs root, or a user with
# subordinate ids; see the script.
sbuild: ## the source package built and tested in clean Debian 12, 13 and unstable
	@scripts/install-deps.sh package sbuild
	scripts/sbuild-check.sh $(SBUILD_RELEASES)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer; any report fails it. The
# tests carry the sanitizers' options themselves (tests/CMakeLists.txt).
sanitize: ## the whole suite under ASan and UBSan
	@scripts/install-deps.sh build test
	cmake --preset sanitize
	cmake --build --preset sanitize --parallel $(JOBS)
	scripts/run-tests.sh sanitize $(JOBS)

# The field conversion and the rating under libFuzzer for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=3600
# for a long run). New inputs go to $(FUZZ_DIR)/corpus, findings to $(FUZZ_DIR)/.
fuzz: ## the conversion and the rating under libFuzzer
	@scripts/install-deps.sh build fuzz
	cmake -S fuzz -B $(FUZZ_DIR) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_DIR)
	mkdir -p $(FUZZ_DIR)/corpus
	@echo "fuzzing for $(FUZZ_SECONDS) s; the full log goes to $(FUZZ_DIR)/fuzz.log"
	@$(FUZZ_DIR)/fuzz_rating -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_DIR)/ $(FUZZ_DIR)/corpus fuzz/corpus >$(FUZZ_DIR)/fuzz.log 2>&1 \
	    || { tail -40 $(FUZZ_DIR)/fuzz.log; exit 1; }
	@grep -E '^(Done|stat::)' $(FUZZ_DIR)/fuzz.log

# Start-up and memory against the main window written in plain Qt (budget 1.03x), with a one-label
# Qt program beside it for what the window's content costs, and Rank Me, under Xvfb and openbox;
# the same again as native clients of weston's headless compositor; and the rating per call. A
# Release build of its own in build-release/.
bench: ## start-up, memory and Rank Me against their budgets
	@scripts/install-deps.sh build test bench
	cmake --preset bench
	cmake --build --preset bench --parallel $(JOBS)
	scripts/with-x-session.sh build-release/bench/xbench $(BENCH_RUNS) \
	    build-release/app/kestrine build-release/bench/plainwindow build-release/bench/floor
	tests/sessions/wayland-session.sh build-release/bench/wlbench $(BENCH_RUNS) \
	    build-release/app/kestrine build-release/bench/plainwindow build-release/bench/floor
	build-release/bench/bench_rating --benchmark_min_time=0.1 --benchmark_repetitions=$(BENCH_RUNS) \
	    --benchmark_report_aggregates_only=true

# The last commit built and tested on a Debian release in a chroot of its own, in build-RELEASE/:
# make test, CI, make bench, make package and sbuild, as a new developer there runs them. Needs
# root; see scripts/debian-check.sh.
bookworm-check: ## the last commit built and tested on Debian 12
	scripts/debian-check.sh bookworm

trixie-check: ## the last commit built and tested on Debian 13
	scripts/debian-check.sh trixie

sid-check: ## the last commit built and tested on Debian unstable
	scripts/debian-check.sh sid

# What the build needs is checked each time, so that a build folder from before a new build
# package (Qt's translation tools) still configures.
build: build/build.ninja ## the program and the tests, built
	@scripts/install-deps.sh build
	cmake --build --preset default --parallel $(JOBS)

build/build.ninja:
	@scripts/install-deps.sh build
	cmake --preset default

format: ## the sources formatted with .clang-format
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean: ## build/ removed
	rm -rf build
