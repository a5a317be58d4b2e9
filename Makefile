# The commands a person types. Each sets up what it needs on a Debian 12 machine.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
CRASH_KILLS ?= 200
JOBS ?= $(shell nproc)
# The links out of the game ("Rate this app", "Help with translation"), e.g.
# make build TT_RATE_URL=https://...; a build without one leaves its button out.
# Handed on through the environment, so an address is never read by the shell.
TT_RATE_URL ?=
TT_TRANSLATE_URL ?=
export TT_RATE_URL TT_TRANSLATE_URL
CONFIGURE = cmake -S . -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTT_RATE_URL="$$TT_RATE_URL" -DTT_TRANSLATE_URL="$$TT_TRANSLATE_URL"

.PHONY: deps build run test test-asan fuzz fuzz-build crash-test bench shots sound-report clean web serve web-measure deb deb-e2e

deps:
	@tools/install-deps.sh

build: deps
	@$(CONFIGURE) -B $(BUILD) >/dev/null
	@ninja -C $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/times-tables

# Includes a few seconds of the start-up fuzzer, so its target cannot rot.
test: build web fuzz-build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	tools/web-test.sh
	tools/fuzz.sh $(FUZZ_BUILD)/tt_fuzz_startup 5
	JOBS=$(JOBS) tools/web-repro.sh

# The unit and harness tests again, built with AddressSanitizer and UBSan.
test-asan: deps
	@$(CONFIGURE) -B $(ASAN_BUILD) -DTT_SANITIZE=ON >/dev/null
	@ninja -C $(ASAN_BUILD) -j $(JOBS) tt_tests
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -E '^(e2e_|install_prefix|desktop_files_valid|settings_cases)'

# The start-up from any stored settings text under libFuzzer, ASan and UBSan,
# for FUZZ_SECONDS (tools/install-deps.sh fuzz: Debian's clang).
fuzz: fuzz-build
	tools/fuzz.sh $(FUZZ_BUILD)/tt_fuzz_startup $(FUZZ_SECONDS)

fuzz-build:
	@tools/install-deps.sh native
	@tools/install-deps.sh fuzz
	@CC=clang CXX=clang++ $(CONFIGURE) -B $(FUZZ_BUILD) -DTT_FUZZ=ON >/dev/null
	@ninja -C $(FUZZ_BUILD) -j $(JOBS) tt_fuzz_startup

# The real desktop game under Xvfb, killed with SIGKILL CRASH_KILLS times while
# it writes its settings; the file must stay whole and in range (takes minutes).
crash-test: build
	CRASH_KILLS=$(CRASH_KILLS) tools/crash-test.sh $(BUILD)/times-tables

bench: build
	$(BUILD)/tt_bench --benchmark_out=$(BUILD)/bench.json --benchmark_out_format=json
	tools/measure-desktop.sh $(BUILD)/times-tables $(BUILD)/tt_bare_window

SHOTS_LANGUAGES ?= en
shots: build
	$(BUILD)/tt_shots shots $(SHOTS_LANGUAGES)

sound-report: build
	$(BUILD)/tt_sound_report

# The browser game in build/web/ (installs what it needs: tools/install-deps.sh web).
web:
	@tools/install-deps.sh web
	@JOBS=$(JOBS) tools/web-build.sh

# Serves build/web/ on 127.0.0.1:8080 (WEB_PORT=...); LAN=1 serves it also on
# this machine's home-network address for a phone on the same network
# (WEB_HOST=... names the address).
serve: web
	tools/web-serve.sh

# The Debian package build/deb/times-tables_<version>_<arch>.deb, checked by lintian.
deb:
	@tools/install-deps.sh deb
	tools/make-deb.sh $(JOBS)

# Installs that package on this machine with apt, plays it under Xvfb, removes it.
deb-e2e: deb
	tools/deb-e2e.sh
# The browser game on a phone in headless Chromium beside two floor pages: CPU
# of renderer and GPU process, bytes over the wire, first frame on a slow phone.
web-measure: web
	tools/web-measure.sh

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) shots
