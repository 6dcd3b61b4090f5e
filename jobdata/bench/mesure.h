// Timing two operations against each other on a busy machine. The first run of each is kept apart
// (cold: first use of the file, the fonts, the caches), with the peak memory it takes; then come
// warm-up runs, then runs in pairs, in alternating order (A B, B A, A B, ...) so that both sides
// see the same load, caches and clock speed. The figures kept are the medians and the spread of the
// paired ratios, which one slow run cannot move. A cold run is the first run in a fresh process:
// the benchmark runs itself as a child for each one, the two sides alternating as well.
#pragma once

#include "startupprobe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace orvik::bench {

struct Etendue {
    double min = 0, mediane = 0, max = 0;
};

inline Etendue etendue(std::vector<double> v)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return { v.front(), n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.back() };
}

/// Forgets the process's peak resident memory so far (Linux); false where it cannot.
inline bool oublierPicMemoire()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

struct Paires {
    double froidA = 0, froidB = 0; ///< the first run of each side, ms
    long picA = -1, picB = -1;     ///< the peak resident memory of that run above the memory before it, kB
    std::vector<double> a, b;      ///< the counted runs, ms, pair by pair

    Etendue ratios() const
    {
        std::vector<double> r;
        for (std::size_t i = 0; i < a.size(); ++i)
            r.push_back(a[i] / b[i]);
        return etendue(r);
    }
    double medianeA() const { return etendue(a).mediane; }
    double medianeB() const { return etendue(b).mediane; }
};

template <typename F>
double chrono(F&& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

/// Runs `f` once and returns its time; `pic` takes the peak resident memory it reached above the
/// memory before it (-1 where the peak cannot be measured).
template <typename F>
double premiereFois(F&& f, long& pic)
{
    const bool mesurable = oublierPicMemoire();
    const long avant = processStatusKilobytes("VmRSS");
    const double ms = chrono(f);
    pic = mesurable ? processStatusKilobytes("VmHWM") - avant : -1;
    return ms;
}

/// As mesurerEnPaires, where each run of a side needs a state made before it and not timed (a
/// screen brought to the step measured): `preparerA` runs before every run of `a`, `preparerB`
/// before every run of `b`.
template <typename A, typename B, typename PA, typename PB>
Paires mesurerEnPairesPreparees(int echauffement, int paires, A&& a, B&& b, PA&& preparerA, PB&& preparerB)
{
    const auto tempsA = [&] {
        preparerA();
        return chrono(a);
    };
    const auto tempsB = [&] {
        preparerB();
        return chrono(b);
    };
    Paires p;
    preparerA();
    p.froidA = premiereFois(a, p.picA);
    preparerB();
    p.froidB = premiereFois(b, p.picB);
    for (int i = 0; i < echauffement; ++i) {
        tempsA();
        tempsB();
    }
    for (int i = 0; i < paires; ++i) {
        if (i % 2 == 0) {
            p.a.push_back(tempsA());
            p.b.push_back(tempsB());
        } else {
            p.b.push_back(tempsB());
            p.a.push_back(tempsA());
        }
    }
    return p;
}

template <typename A, typename B>
Paires mesurerEnPaires(int echauffement, int paires, A&& a, B&& b)
{
    const auto rien = [] {};
    return mesurerEnPairesPreparees(echauffement, paires, a, b, rien, rien);
}

/// Prints a comparison: the cold runs with their peak memory, then the warm medians and the spread
/// of the paired ratios against the goal.
inline void imprimer(const char* quoi, const char* etalon, const Paires& p, double objectif)
{
    const Etendue r = p.ratios();
    std::printf("%s\n", quoi);
    std::printf("  cold: %8.2f ms (peak +%ld kB)   %s: %8.2f ms (peak +%ld kB)   ratio %.2f\n", p.froidA, p.picA,
        etalon, p.froidB, p.picB, p.froidA / p.froidB);
    std::printf("  warm, %zu pairs: median %8.2f ms   %s: median %8.2f ms\n", p.a.size(), p.medianeA(), etalon,
        p.medianeB());
    std::printf("  ratio min %.2f  median %.2f  max %.2f  (goal: at most %.1f, median %s)\n", r.min, r.mediane, r.max,
        objectif, r.mediane <= objectif ? "ok" : "OVER");
}

struct Medianes {
    double a = 0; // milliseconds
    double b = 0;
    double ratio() const { return a / b; }
};

/// The medians of the counted runs of mesurerEnPaires.
template <typename A, typename B>
Medianes medianesAlternees(int echauffement, int mesures, A&& a, B&& b)
{
    const Paires p = mesurerEnPaires(echauffement, mesures, a, b);
    return { p.medianeA(), p.medianeB() };
}

/// One run of an operation: its time and the peak resident memory it reached above the memory
/// before it.
struct Mesure {
    double ms = 0;
    long picKo = -1;
};

/// In a child process: runs `f` once and prints its time and peak memory on one line for the parent.
template <typename F>
int mesurerEtImprimer(F&& f)
{
    Mesure m;
    m.ms = premiereFois(f, m.picKo);
    std::printf("mesure %.6f %ld\n", m.ms, m.picKo);
    std::fflush(stdout);
    return 0;
}

/// Runs this program again with `arguments` (a child that calls mesurerEtImprimer) and returns what
/// it measured; a time of -1 when it printed nothing.
inline Mesure dansUnProcessusNeuf(const QStringList& arguments, const QString& dossier = QString())
{
    QProcess p;
    if (!dossier.isEmpty())
        p.setWorkingDirectory(dossier);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), arguments);
    p.waitForFinished(-1);
    for (const QByteArray& ligne : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> mots = ligne.split(' ');
        if (mots.size() == 3 && mots[0] == "mesure")
            return { mots[1].toDouble(), mots[2].toLong() };
    }
    return { -1, -1 };
}

/// Cold runs of two operations, each in a fresh process, in pairs whose order alternates.
struct PairesFroides {
    std::vector<Mesure> a, b;

    static Etendue temps(const std::vector<Mesure>& v)
    {
        std::vector<double> t;
        for (const Mesure& m : v)
            t.push_back(m.ms);
        return etendue(t);
    }
    static Etendue pics(const std::vector<Mesure>& v)
    {
        std::vector<double> k;
        for (const Mesure& m : v)
            k.push_back(double(m.picKo));
        return etendue(k);
    }
    Etendue ratios() const
    {
        std::vector<double> r;
        for (std::size_t i = 0; i < a.size(); ++i)
            r.push_back(a[i].ms / b[i].ms);
        return etendue(r);
    }
};

/// `echauffement` pairs are run first and not counted (the file in the page cache, the program's
/// own pages loaded), then `paires` pairs; `entre`, when not empty, is a third child run after each
/// pair and kept in `autres`.
inline PairesFroides froidEnPaires(int echauffement, int paires, const QStringList& a, const QStringList& b,
    const QStringList& entre = {}, std::vector<Mesure>* autres = nullptr)
{
    PairesFroides p;
    for (int i = 0; i < echauffement + paires; ++i) {
        Mesure ma, mb;
        if (i % 2 == 0) {
            ma = dansUnProcessusNeuf(a);
            mb = dansUnProcessusNeuf(b);
        } else {
            mb = dansUnProcessusNeuf(b);
            ma = dansUnProcessusNeuf(a);
        }
        const Mesure mc = entre.isEmpty() ? Mesure {} : dansUnProcessusNeuf(entre);
        if (i < echauffement)
            continue;
        p.a.push_back(ma);
        p.b.push_back(mb);
        if (autres && !entre.isEmpty())
            autres->push_back(mc);
    }
    return p;
}

/// The peak resident memory that one more run of `f` reaches above the memory before it, in kB.
template <typename F>
long picDUnTour(F&& f)
{
    long pic = -1;
    premiereFois(f, pic);
    return pic;
}

} // namespace orvik::bench
