// The screen benchmarks run on an offscreen window unless told otherwise, in the device's style.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/device_style.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pw::apply_device_style();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
