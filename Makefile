# The two commands of the README: `make run` plays the day's match, `make test` checks everything.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: run test data build deps deps-test fixture bench clean

run: deps build data
	./$(BUILD)/partida

test: deps-test build data
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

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
