// Helpers of the tests that read database files: the number of the failure a step throws, and a
// folder made the current directory for a while.
#pragma once

#include "failure.h"

#include <QDir>
#include <QString>

namespace orvik::testing {

/// The number of the Failure that f throws; 0 when it throws none.
template <typename F>
int failureNumber(F f)
{
    try {
        f();
    } catch (const Failure& e) {
        return e.number;
    }
    return 0;
}

/// A folder made the current directory while the object lives.
class DossierCourant {
public:
    explicit DossierCourant(const QString& dossier)
        : m_ancien(QDir::currentPath())
    {
        QDir::setCurrent(dossier);
    }
    ~DossierCourant() { QDir::setCurrent(m_ancien); }
    DossierCourant(const DossierCourant&) = delete;
    DossierCourant& operator=(const DossierCourant&) = delete;

private:
    QString m_ancien;
};

} // namespace orvik::testing
