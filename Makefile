# The two commands of the README: `make run` plays the day's match, `make test` checks everything.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: run test test-clang test-sanitizers build-sanitizers run-sanitizers test-tsan build-tsan run-tsan data build build-tests deps deps-test fixture bench stats calibrar notas clean install deb

run: deps build data
	./$(BUILD)/partida

# The release build runs what needs the real program or many matches: the end-to-end
# tests, the package, and the sweeps over many seeds. Every unit and headless test runs
# once, in the sanitizer build (the sweeps there play a few matches). They all run side
# by side (see the script).
test: deps-test build-tests data
	./scripts/testar.sh $(BUILD) $(JOBS)

# The unit and headless tests under the address and undefined-behaviour sanitizers.
test-sanitizers: build-sanitizers run-sanitizers

# The sanitizer builds compile the sources in batches (a unity build): a fraction of the
# time, the same code under the same checks. The release build compiles each file alone,
# so a file that leans on a neighbour's includes is still caught there.
UNITY = -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16

build-sanitizers:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DPARTIDA_SANITIZE=ON -DBUILD_TESTING=ON $(UNITY)
	cmake --build build-asan -j$(JOBS) --target testes testes_biblioteca

# Each test program runs in a few processes, not one a test (see the script).
run-sanitizers: data
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ./scripts/testes_em_lotes.sh build-asan $(JOBS) testes testes_biblioteca

# The library's matches and seasons on several threads at once under the thread sanitizer.
test-tsan: build-tsan run-tsan

build-tsan:
	cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DPARTIDA_TSAN=ON -DBUILD_TESTING=ON $(UNITY)
	cmake --build build-tsan -j$(JOBS) --target testes_biblioteca

run-tsan: data
	cd build-tsan && TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ctest --output-on-failure \
		-R 'Biblioteca\.(MatchesOnTwoThreads|ASeasonOnTwoThreads)'

# The same league and seeds give the same matches whatever the compiler: clang's build
# holds the known results, picture fingerprints and the random source's published
# sequences the GCC build holds (apt-get install clang first).
test-clang:
	cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
	cmake --build build-clang -j$(JOBS) --target testes
	cd build-clang/liga_dos_testes && ../tests/testes --gtest_filter='ResultadosConhecidos.*:FigurasConhecidas.*:Sorteio.*:PasseASiMesmo.*'

# Makes the missing files of the default data tree; never overwrites one. The build
# does it too, so this is only needed after deleting files from data/.
data: build
	./$(BUILD)/gerar_dados

# The game, its data generator, make stats and libpartida (shared and static): none of them
# needs the test libraries.
build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS) --target partida estatisticas calibrar dados libpartida libpartida_estatica

# Everything, the tests and benchmarks included.
build-tests:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j$(JOBS)

deps:
	./scripts/instalar_dependencias.sh run

deps-test:
	./scripts/instalar_dependencias.sh test

# make fixture MANDANTE=4 VISITANTE=GCB : the day's match between two clubs of the league,
# each named as partida's --mandante takes it (its code, cod in times.txt, its abbreviation
# or its name), FORMACAO_MANDANTE= and FORMACAO_VISITANTE= their formations (0 3-4-3,
# 1 4-4-2, 2 4-3-3, 3 3-5-2, 4 5-3-2, 5 4-5-1; 0 when left out), each eleven picked to fit
# its shape. (Not HOME/AWAY: the shell's HOME would stand in for a club left out.)
fixture:
	@if [ -z "$(MANDANTE)" ] || [ -z "$(VISITANTE)" ]; then \
		echo "usage: make fixture MANDANTE=<home club> VISITANTE=<away club> [FORMACAO_MANDANTE=0..5] [FORMACAO_VISITANTE=0..5]   (a club by its code, abbreviation or name, e.g. MANDANTE=4 VISITANTE=GCB or MANDANTE='estrela do oeste')" >&2; \
		exit 2; \
	fi
	$(MAKE) build data
	./$(BUILD)/gerar_dados --fixture "$(MANDANTE)" "$(VISITANTE)" "$(or $(FORMACAO_MANDANTE),0)" "$(or $(FORMACAO_VISITANTE),0)"

# make stats N=100 : how N matches of the day's fixture from consecutive seeds look in
# numbers, each figure named as the result line names it. With FORMACAO_MANDANTE= and/or
# FORMACAO_VISITANTE= (0..5; the fixture's when left out) it shows how that pairing of
# formations plays.
N ?= 100
stats: deps build data
	./$(BUILD)/estatisticas $(N) $(if $(FORMACAO_MANDANTE)$(FORMACAO_VISITANTE),1 $(or $(FORMACAO_MANDANTE),-1) $(or $(FORMACAO_VISITANTE),-1))

# make calibrar TEMPORADAS=10 : that many seasons of division 1 of the league in data/ (its
# rules profile data/config/regras.txt included), each figure beside a real top division's
# and the range the default profile is tuned to (docs/calibracao.md).
TEMPORADAS ?= 10
calibrar: deps build data
	./$(BUILD)/calibrar $(TEMPORADAS)

# make notas NOTAS_TEMPORADAS=30 : a mid-table club of division 1, each rating +20 for its
# whole squad, that many seasons each beside the league unchanged (docs/calibracao.md).
NOTAS_TEMPORADAS ?= 30
notas: deps build data
	PYTHONPATH=python PARTIDA_BIBLIOTECA=$(BUILD)/libpartida.so.2 python3 tools/calibrar/notas.py . $(NOTAS_TEMPORADAS)

bench: deps-test build-tests data
	./$(BUILD)/bench/benchmarks

# Installs the game, its default league, menu entry, icon and manual page, and libpartida for
# developers (the libraries, the header, partida.pc, the CMake files, the Python module) under
# PREFIX (make install PREFIX=/usr); DESTDIR=/some/folder stages the same tree under that
# folder. Stripped, as the packages are: the debugging information is most of the libraries.
# As root into a folder the dynamic linker searches (/usr/local), the install runs ldconfig.
PREFIX ?= /usr/local
install: deps build
	cmake --build $(BUILD) -j$(JOBS) --target liga_padrao manual changelog
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

# The Debian packages, made by CPack for /usr: $(BUILD)/partida_<version>_<arch>.deb (the game),
# libpartida2, libpartida-dev and python3-partida (the library, its development files, Python's module).
# Everything is built first in parallel: CPack would otherwise build what is missing one job at a time.
deb: deps build
	cmake --build $(BUILD) -j$(JOBS)
	cd $(BUILD) && cpack --config CPackConfig.cmake -G DEB

clean:
	rm -rf $(BUILD) build-asan build-tsan build-clang
