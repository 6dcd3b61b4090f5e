// Start-up benchmark: runs each program named on the command line (default: orvik2college) and the bare
// window program alternately, from the programs' folder, with ORVIK_STARTUP_PROBE set. Each run's time
// goes from just before the process is created to the first exposure of its window (both read on
// CLOCK_REALTIME); its memory is the resident size at that moment. Prints medians and ratios.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

namespace {

constexpr int Runs = 15;
constexpr double Goal = 1.3;

struct Sample {
    double ms;
    long rssKb;
};

long long realtimeNs()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::optional<Sample> runOnce(const QString& path, const QString& workingDir, QString* error)
{
    QProcess process;
    process.setProgram(path);
    process.setWorkingDirectory(workingDir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVIK_STARTUP_PROBE"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);

    const long long started = realtimeNs();
    process.start();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        *error = QStringLiteral("no window within 30 s");
        return std::nullopt;
    }
    static const QRegularExpression probe(QStringLiteral("probe shown_ns=(\\d+) rss_kb=(-?\\d+)"));
    const QRegularExpressionMatch m = probe.match(QString::fromLocal8Bit(process.readAllStandardOutput()));
    if (!m.hasMatch()) {
        *error = QStringLiteral("no probe line (exit code %1): %2")
                     .arg(process.exitCode())
                     .arg(QString::fromLocal8Bit(process.readAllStandardError()).left(300));
        return std::nullopt;
    }
    return Sample { (m.captured(1).toLongLong() - started) / 1e6, m.captured(2).toLong() };
}

template<typename T>
T median(QList<T> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Summary {
    double ms;
    long rssKb;
};

Summary summarise(const QList<Sample>& samples)
{
    QList<double> ms;
    QList<long> rss;
    for (const Sample& s : samples) {
        ms << s.ms;
        rss << s.rssKb;
    }
    return { median(ms), median(rss) };
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList programs = app.arguments().mid(1);
    if (programs.isEmpty())
        programs << QStringLiteral("orvik2college");

    const QString benchDir = QCoreApplication::applicationDirPath();
    const QString binDir = QDir(benchDir).absoluteFilePath(QStringLiteral("../bin"));
    const QString bare = QDir(benchDir).absoluteFilePath(QStringLiteral("bench_bare_window"));
    std::printf("start-up: %d runs each, alternating with the bare window, platform %s\n", Runs,
        qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("(default)"))));

    int failures = 0;
    for (const QString& name : programs) {
        const QString path = QDir(binDir).absoluteFilePath(name);
        if (!QFileInfo(path).isExecutable()) {
            std::printf("%s: not found in %s\n", qPrintable(name), qPrintable(QDir::cleanPath(binDir)));
            ++failures;
            continue;
        }
        QList<Sample> own, yardstick;
        QString error;
        for (int run = 0; run < Runs && error.isEmpty(); ++run) {
            if (const auto s = runOnce(path, binDir, &error))
                own << *s;
            if (!error.isEmpty())
                break;
            if (const auto s = runOnce(bare, binDir, &error))
                yardstick << *s;
        }
        if (!error.isEmpty()) {
            std::printf("%s: %s\n", qPrintable(name), qPrintable(error));
            ++failures;
            continue;
        }
        const Summary a = summarise(own), b = summarise(yardstick);
        const double timeRatio = a.ms / b.ms;
        const double rssRatio = double(a.rssKb) / double(b.rssKb);
        std::printf("  %-20s median start-to-shown %7.1f ms   median RSS %7ld kB\n", qPrintable(name), a.ms, a.rssKb);
        std::printf("  %-20s median start-to-shown %7.1f ms   median RSS %7ld kB\n", "bench_bare_window", b.ms, b.rssKb);
        std::printf("  ratio %s / bare: time %.2f %s, RSS %.2f %s (goal: at most %.1f each)\n", qPrintable(name),
            timeRatio, timeRatio <= Goal ? "ok" : "OVER", rssRatio, rssRatio <= Goal ? "ok" : "OVER", Goal);
    }
    return failures ? 1 : 0;
}
