# The two commands of the README: `make run` plays the day's match, `make test` checks everything.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: run test test-sanitizers data build deps deps-test fixture bench clean

run: deps build data
	./$(BUILD)/partida

test: deps-test build data
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	$(MAKE) test-sanitizers

# The unit and headless tests again under the address and undefined-behaviour sanitizers.
test-sanitizers: data
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DPARTIDA_SANITIZE=ON
	cmake --build build-asan -j$(JOBS) --target testes
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --output-on-failure -j$(JOBS) -E '^e2e[.]'

# Makes the missing files of the default data tree; never overwrites one.
data: build
	./$(BUILD)/gerar_dados

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

deps:
	./scripts/instalar_dependencias.sh run

deps-test:
	./scripts/instalar_dependencias.sh test

# make fixture HOME=3 AWAY=17 : the day's match between two clubs of the league.
fixture: build data
	./$(BUILD)/gerar_dados --fixture "$(HOME)" "$(AWAY)"

bench: deps-test build data
	./$(BUILD)/bench/benchmarks

clean:
	rm -rf $(BUILD)
