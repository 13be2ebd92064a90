// The entry of the benchmarks that drive windows: Qt needs its application
// object before the first widget.

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
