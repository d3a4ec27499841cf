# Each target installs the packages that it lacks, and puts all that it makes under build/.

SOURCES := $(shell find src tests -name '*.cpp' -o -name '*.h')
JOBS := $(shell getconf _NPROCESSORS_ONLN)
PRESET := release
VILMAP := build/program/vilmap

.PHONY: demo test bench lint format program
.NOTPARALLEL:
MAKEFLAGS += --no-print-directory

demo: program
	@scripts/need graphviz
	@mkdir -p build/demo
	$(VILMAP) examples/country.txt examples/failing-plan.txt build/demo/failing-plan.dot
	$(VILMAP) examples/country.txt build/demo/country.dot
	$(VILMAP) examples/country.txt examples/plan.txt build/demo/plan.dot
	dot -Tsvg build/demo/country.dot -o build/demo/country.svg
	dot -Tsvg build/demo/plan.dot -o build/demo/plan.svg
	@echo "The country is drawn in build/demo/country.svg, and the plan that passes in build/demo/plan.svg."

test:
	@scripts/need g++ cmake libgtest-dev graphviz $(filter clang,$(PRESET))
	cmake --preset $(PRESET)
	cmake --build build/$(PRESET) --parallel $(JOBS)
	ctest --test-dir build/$(PRESET) --parallel $(JOBS) --output-on-failure --no-tests=error

bench: program
	@scripts/need mawk time
	@bench/run $(VILMAP) build/bench

lint:
	@scripts/need g++ cmake libgtest-dev clang-format clang-tidy
	@clang-format --dry-run --Werror $(SOURCES)
	cmake --preset release
	@echo $(filter %.cpp,$(SOURCES)) | xargs -n 1 -P $(JOBS) clang-tidy --quiet -p build/release

format:
	@scripts/need clang-format
	@clang-format -i $(SOURCES)

program:
	@scripts/need g++ cmake
	cmake -S . -B build/program -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build build/program --parallel $(JOBS)
