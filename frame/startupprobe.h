// The measuring hook of the start-up benchmark (bench/bench_startup), armed only in benchmark builds
// (CMake option ORVIK_STARTUP_PROBE, which scripts/bench.sh sets). With ORVIK_STARTUP_PROBE set in
// the environment, the program's start-up screen prints one line once its first pixels are on the
// display, and the process ends there:
//     probe shown_ns=<CLOCK_MONOTONIC in ns> rss_kb=<resident memory in kB> hwm_kb=<peak resident memory in kB>
// The start-up screen is the first top-level window shown, unless the program names another one
// with setStartupScreen (an exercise program names its introduction, shown over its background);
// a value of the variable other than "1" names the screen itself. Without the variable it does
// nothing. It depends on Qt Core and Gui only, so that the bare Qt program the benchmark compares
// with is measured by the very same code.
#pragma once

class QCoreApplication;
class QString;

namespace orvik {

/// Arms the probe on the application when ORVIK_STARTUP_PROBE is set; otherwise does nothing.
void armStartupProbe(QCoreApplication* app);

/// Names the screen (its objectName) whose showing ends the program's start-up, where that is
/// not its first window.
void setStartupScreen(const QString& name);

/// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when it cannot be read.
long processStatusKilobytes(const char* field);

} // namespace orvik
