// Start-up benchmark: how long each program of the suite takes to show its start-up screen, and how
// much memory it holds then, against the bare Qt Widgets program (bench_bare_window: one window
// showing one label). Every program built with orvik_add_program is measured; names on the command
// line measure only those.
//
// How it measures (printed at the top of every run):
// - On an X display, which this benchmark keeps a connection to from start to end, so that the
//   server never resets between two runs (a reset happens when its last client leaves).
// - One run: the program is started from the programs' folder with ORVIK_STARTUP_PROBE set; the
//   time goes from just before the process is created to the moment its start-up screen has
//   painted and the X server has answered a round trip after the pixels were sent (read on
//   CLOCK_MONOTONIC on both sides); the memory is the resident and the peak resident size then.
//   The start-up screen is the first window, or the introduction of an exercise program (shown
//   over its full-screen background): see frame/startupprobe.h.
// - Per program: one first pair reported alone (before any warm-up), warm-up pairs not counted,
//   then pairs whose order alternates (program first, then the bare program first, ...). Each
//   figure is min / median / max of the paired ratios, with the number of pairs; the goal holds
//   for the median.
// - With valgrind installed, each side's instruction count of one run (callgrind), which the
//   machine's load does not move.
#include "mesure.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstdio>
#include <ctime>
#include <optional>

#ifndef ORVIK_STARTUP_PROGRAMS
#define ORVIK_STARTUP_PROGRAMS ""
#endif

namespace {

using orvik::bench::Etendue;
using orvik::bench::etendue;

constexpr double Goal = 1.3;

struct Options {
    int pairs = 21;
    int warmUp = 3;
    bool instructions = true;
    QStringList programs;
};

struct Run {
    double ms = 0;
    long rssKb = 0;
    long hwmKb = 0;
};

long long monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

QProcessEnvironment probeEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVIK_STARTUP_PROBE"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

/// One start of `path` until its start-up screen shows; nothing (and `error` says why) when it
/// printed no probe line.
std::optional<Run> runOnce(const QString& path, const QString& workingDir, QString* error)
{
    QProcess process;
    process.setProgram(path);
    process.setWorkingDirectory(workingDir);
    process.setProcessEnvironment(probeEnvironment());
    const long long started = monotonicNs();
    process.start();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        *error = QStringLiteral("no start-up screen within 30 s");
        return std::nullopt;
    }
    static const QRegularExpression probe(QStringLiteral("probe shown_ns=(\\d+) rss_kb=(-?\\d+) hwm_kb=(-?\\d+)"));
    const QRegularExpressionMatch m = probe.match(QString::fromLocal8Bit(process.readAllStandardOutput()));
    if (!m.hasMatch()) {
        *error = QStringLiteral("no probe line (exit code %1; built without ORVIK_STARTUP_PROBE?): %2")
                     .arg(process.exitCode())
                     .arg(QString::fromLocal8Bit(process.readAllStandardError()).left(300));
        return std::nullopt;
    }
    return Run { (m.captured(1).toLongLong() - started) / 1e6, m.captured(2).toLong(), m.captured(3).toLong() };
}

/// The instructions one start of `path` executes until its start-up screen shows (callgrind's
/// count of the process, without the children it forks); -1 when it cannot be counted.
double instructionsOnce(const QString& valgrind, const QString& path, const QString& workingDir)
{
    QProcess process;
    process.setProgram(valgrind);
    process.setArguments({ QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=/dev/null"),
        QStringLiteral("--child-silent-after-fork=yes"), path });
    process.setWorkingDirectory(workingDir);
    process.setProcessEnvironment(probeEnvironment());
    process.start();
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    static const QRegularExpression collected(QStringLiteral("Collected : (\\d+)"));
    const QRegularExpressionMatch m = collected.match(QString::fromLocal8Bit(process.readAllStandardError()));
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

struct Pair {
    Run program, bare;
};

struct Result {
    QString name;
    Pair first;
    QList<Pair> pairs;
    double instructions = -1, bareInstructions = -1;

    Etendue ratios(double (*of)(const Run&)) const
    {
        std::vector<double> r;
        for (const Pair& p : pairs)
            r.push_back(of(p.program) / of(p.bare));
        return etendue(r);
    }
    Etendue values(double (*of)(const Run&), bool program) const
    {
        std::vector<double> v;
        for (const Pair& p : pairs)
            v.push_back(of(program ? p.program : p.bare));
        return etendue(v);
    }
};

double timeOf(const Run& r)
{
    return r.ms;
}
double peakOf(const Run& r)
{
    return r.hwmKb / 1024.0;
}
double residentOf(const Run& r)
{
    return r.rssKb / 1024.0;
}

const char* verdict(double ratio)
{
    return ratio <= Goal ? "ok" : "OVER";
}

void printResult(const Result& r)
{
    const Pair& f = r.first;
    std::printf("%s\n", qPrintable(r.name));
    std::printf("  first pair: %6.1f ms vs %6.1f ms (%.2f); peak %5.1f MB vs %5.1f MB (%.2f)\n", f.program.ms,
        f.bare.ms, f.program.ms / f.bare.ms, peakOf(f.program), peakOf(f.bare), peakOf(f.program) / peakOf(f.bare));
    std::printf("  medians of %lld pairs: %6.1f ms vs %6.1f ms; peak %5.1f MB vs %5.1f MB; resident %5.1f MB vs %5.1f MB\n",
        static_cast<long long>(r.pairs.size()), r.values(timeOf, true).mediane, r.values(timeOf, false).mediane,
        r.values(peakOf, true).mediane, r.values(peakOf, false).mediane, r.values(residentOf, true).mediane,
        r.values(residentOf, false).mediane);
    const auto line = [&](const char* what, double (*of)(const Run&), bool goal) {
        const Etendue e = r.ratios(of);
        std::printf("  %-16s min %.2f  median %.2f  max %.2f  (%lld pairs)", what, e.min, e.mediane, e.max,
            static_cast<long long>(r.pairs.size()));
        if (goal)
            std::printf("  goal: median at most %.1f, %s", Goal, verdict(e.mediane));
        std::printf("\n");
    };
    line("ratio time", timeOf, true);
    line("ratio peak RSS", peakOf, true);
    line("ratio RSS", residentOf, false);
    if (r.instructions > 0 && r.bareInstructions > 0)
        std::printf("  instructions     %.1f M vs %.1f M (ratio %.2f, one run each, callgrind)\n", r.instructions / 1e6,
            r.bareInstructions / 1e6, r.instructions / r.bareInstructions);
    std::fflush(stdout);
}

void printSummary(const QList<Result>& results)
{
    std::printf("\nsummary (medians of the paired ratios; goal at most %.1f)\n", Goal);
    std::printf("  %-16s %8s %8s %8s %14s\n", "program", "time", "peak RSS", "pairs", "instructions");
    for (const Result& r : results) {
        const double t = r.ratios(timeOf).mediane, h = r.ratios(peakOf).mediane;
        std::printf("  %-16s %4.2f %-4s %4.2f %-4s %4lld", qPrintable(r.name), t, verdict(t), h, verdict(h),
            static_cast<long long>(r.pairs.size()));
        if (r.instructions > 0 && r.bareInstructions > 0)
            std::printf(" %13.2f", r.instructions / r.bareInstructions);
        std::printf("\n");
    }
}

Options parse(const QStringList& arguments)
{
    Options o;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QStringLiteral("--pairs") && i + 1 < arguments.size())
            o.pairs = qMax(1, arguments[++i].toInt());
        else if (a == QStringLiteral("--warm-up") && i + 1 < arguments.size())
            o.warmUp = qMax(0, arguments[++i].toInt());
        else if (a == QStringLiteral("--no-instructions"))
            o.instructions = false;
        else
            o.programs << a;
    }
    if (o.programs.isEmpty())
        o.programs = QString::fromUtf8(ORVIK_STARTUP_PROGRAMS).split(u',', Qt::SkipEmptyParts);
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    // The connection this application holds keeps the X server from resetting between runs.
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_startup: no X display (set DISPLAY, or run scripts/bench.sh)\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const Options options = parse(app.arguments().mid(1));

    const QString benchDir = QCoreApplication::applicationDirPath();
    const QString binDir = QDir::cleanPath(QDir(benchDir).absoluteFilePath(QStringLiteral("../bin")));
    const QString bare = QDir(benchDir).absoluteFilePath(QStringLiteral("bench_bare_window"));
    const QString valgrind = options.instructions ? QStandardPaths::findExecutable(QStringLiteral("valgrind")) : QString();

    std::printf("start-up, on X display %s (held open by this benchmark: the server does not reset between runs)\n",
        qgetenv("DISPLAY").constData());
    std::printf("  one run: from just before the process is created to its start-up screen's first pixels on the\n"
                "  display (painted, and the X server has answered a round trip after them); memory then: resident\n"
                "  and peak resident size\n");
    std::printf("  yardstick: the bare Qt Widgets program, one window showing one label (bench_bare_window)\n");
    std::printf("  per program: 1 first pair reported alone, %d warm-up pairs not counted, then %d pairs in\n"
                "  alternating order; min / median / max of the paired ratios\n",
        options.warmUp, options.pairs);
    std::printf("  instructions: %s\n\n",
        valgrind.isEmpty() ? "not counted (valgrind not found, or --no-instructions)"
                           : "one run of each side under callgrind, children it forks left out");
    std::fflush(stdout);

    double bareInstructions = -1;
    if (!valgrind.isEmpty())
        bareInstructions = instructionsOnce(valgrind, bare, binDir);

    QList<Result> results;
    int failures = 0;
    for (const QString& name : options.programs) {
        const QString path = QDir(binDir).absoluteFilePath(name);
        if (!QFileInfo(path).isExecutable()) {
            std::printf("%s: not found in %s\n", qPrintable(name), qPrintable(binDir));
            ++failures;
            continue;
        }
        QString error;
        // One pair, in the given order.
        const auto pair = [&](bool programFirst) -> std::optional<Pair> {
            std::optional<Run> own, yardstick;
            if (programFirst) {
                own = runOnce(path, binDir, &error);
                if (own)
                    yardstick = runOnce(bare, binDir, &error);
            } else {
                yardstick = runOnce(bare, binDir, &error);
                if (yardstick)
                    own = runOnce(path, binDir, &error);
            }
            if (!own || !yardstick)
                return std::nullopt;
            return Pair { *own, *yardstick };
        };

        Result result;
        result.name = name;
        const std::optional<Pair> first = pair(true);
        bool failed = !first;
        for (int i = 0; i < options.warmUp && !failed; ++i)
            failed = !pair(i % 2 == 1);
        for (int i = 0; i < options.pairs && !failed; ++i) {
            const std::optional<Pair> p = pair(i % 2 == 0);
            failed = !p;
            if (p)
                result.pairs << *p;
        }
        if (failed) {
            std::printf("%s: %s\n", qPrintable(name), qPrintable(error));
            ++failures;
            continue;
        }
        result.first = *first;
        if (!valgrind.isEmpty()) {
            result.instructions = instructionsOnce(valgrind, path, binDir);
            result.bareInstructions = bareInstructions;
        }
        printResult(result);
        results << result;
    }
    printSummary(results);
    return failures ? 1 : 0;
}
