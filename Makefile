# The commands a person types. Each sets up what it needs on a Debian 12 machine.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
CONFIGURE = cmake -S . -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps build run test test-asan bench shots clean web serve

deps:
	@tools/install-deps.sh

build: deps
	@$(CONFIGURE) -B $(BUILD) >/dev/null
	@ninja -C $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/times-tables

test: build web
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	tools/web-test.sh

# The unit and harness tests again, built with AddressSanitizer and UBSan.
test-asan: deps
	@$(CONFIGURE) -B $(ASAN_BUILD) -DTT_SANITIZE=ON >/dev/null
	@ninja -C $(ASAN_BUILD) -j $(JOBS) tt_tests
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -E e2e_desktop

bench: build
	$(BUILD)/tt_bench --benchmark_out=$(BUILD)/bench.json --benchmark_out_format=json
	tools/measure-desktop.sh $(BUILD)/times-tables $(BUILD)/tt_bare_window

shots: build
	$(BUILD)/tt_shots shots

# The browser game in build/web/ (installs what it needs: tools/install-deps.sh web).
web:
	@tools/install-deps.sh web
	@tools/web-build.sh

# Serves build/web/ on 127.0.0.1:8080 (WEB_PORT=...); LAN=1 serves it on this
# machine's network address for a phone on the same home network.
serve: web
	tools/web-serve.sh

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) shots
