// Timing two operations against each other on a busy machine: a few warm-up runs of each, then
// runs in alternation (A B, B A, A B, ...) so that both see the same load, caches and clock
// speed; the figures kept are the medians, which one slow run cannot move.
#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace orvik::bench {

struct Medianes {
    double a = 0; // milliseconds
    double b = 0;
    double ratio() const { return a / b; }
};

template <typename A, typename B>
Medianes medianesAlternees(int echauffement, int mesures, A&& a, B&& b)
{
    for (int i = 0; i < echauffement; ++i) {
        a();
        b();
    }
    const auto chrono = [](auto&& f) {
        QElapsedTimer t;
        t.start();
        f();
        return t.nsecsElapsed() / 1e6;
    };
    std::vector<double> ta, tb;
    for (int i = 0; i < mesures; ++i) {
        if (i % 2 == 0) {
            ta.push_back(chrono(a));
            tb.push_back(chrono(b));
        } else {
            tb.push_back(chrono(b));
            ta.push_back(chrono(a));
        }
    }
    const auto mediane = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    return { mediane(ta), mediane(tb) };
}

} // namespace orvik::bench
