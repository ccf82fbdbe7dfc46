// The main of a benchmark program that holds several files' benchmarks: each file registers its
// own, and --benchmark_filter picks among them.
#include "widgets_main.h"

int main(int argc, char** argv) { return runWidgetBenchmarks(argc, argv); }
