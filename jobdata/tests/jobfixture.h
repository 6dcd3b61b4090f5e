// Test fixtures for the job database: small Jet 4 files written at test time by the project's
// writer into a temporary folder that becomes the current directory.
#pragma once

#include "testhelpers.h"
#include "jetwriter.h"

#include <QDir>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

namespace orvik::testing {

/// The columns of table Metiers, in order.
inline QList<jet::Column> colonnesMetiers()
{
    using T = jet::ColumnType;
    return {
        { QStringLiteral("Intitule"), T::Text, 255 },
        { QStringLiteral("Commentaires"), T::Memo },
        { QStringLiteral("Etudes"), T::Memo },
        { QStringLiteral("Numéro kiosque"), T::Text, 10 },
        { QStringLiteral("Kiosque"), T::Text, 255 },
        { QStringLiteral("CodTrevimo"), T::Text, 20 },
        { QStringLiteral("Niveau1"), T::Text, 10 },
        { QStringLiteral("Niveau2"), T::Text, 10 },
        { QStringLiteral("Niveau3"), T::Text, 10 },
        { QStringLiteral("QuestInt1"), T::Text, 10 },
        { QStringLiteral("QuestInt2"), T::Text, 10 },
        { QStringLiteral("Interet1"), T::Text, 10 },
        { QStringLiteral("Interet2"), T::Text, 10 },
        { QStringLiteral("Interet3"), T::Text, 10 },
        { QStringLiteral("Interet4"), T::Text, 10 },
        { QStringLiteral("Secteur1"), T::Text, 10 },
        { QStringLiteral("Secteur2"), T::Text, 10 },
    };
}

/// A row of Metiers: the named fields take the given values, every other field is Null.
/// A null QVariant for the title makes a Null title.
inline QList<QVariant> metier(const QVariant& intitule, const QHash<QString, QVariant>& champs = {})
{
    QList<QVariant> row;
    for (const jet::Column& c : colonnesMetiers()) {
        if (c.name == u"Intitule")
            row << intitule;
        else
            row << champs.value(c.name);
    }
    return row;
}

inline jet::Table tableMetiers(const QList<QList<QVariant>>& rows)
{
    return { QStringLiteral("Metiers"), colonnesMetiers(), rows };
}

inline jet::Table tableCodeOnisep(const QList<QList<QVariant>>& rows)
{
    using T = jet::ColumnType;
    return { QStringLiteral("Code Onisep"),
        { { QStringLiteral("Numéro kiosque"), T::Text, 10 }, { QStringLiteral("Kiosque libellé"), T::Text, 255 } },
        rows };
}

inline jet::Table tableTypDpl(const QList<QList<QVariant>>& rows)
{
    using T = jet::ColumnType;
    return { QStringLiteral("N_TYPDPL"),
        { { QStringLiteral("Abrege"), T::Text, 20 }, { QStringLiteral("Intitule"), T::Text, 255 },
            { QStringLiteral("Commentaires"), T::Memo } },
        rows };
}

/// A temporary folder holding BASEORVIK.MDB, current directory while the object lives.
class BaseTemporaire {
public:
    explicit BaseTemporaire(const QList<jet::Table>& tables)
        : m_ancien(QDir::currentPath())
    {
        QVERIFY(m_dossier.isValid());
        QString erreur;
        QVERIFY2(jet::writeDatabase(m_dossier.filePath(QStringLiteral("BASEORVIK.MDB")), tables, &erreur),
            qPrintable(erreur));
        QVERIFY(QDir::setCurrent(m_dossier.path()));
    }
    ~BaseTemporaire() { QDir::setCurrent(m_ancien); }
    BaseTemporaire(const BaseTemporaire&) = delete;
    BaseTemporaire& operator=(const BaseTemporaire&) = delete;

    QString chemin() const { return m_dossier.path(); }

private:
    QTemporaryDir m_dossier;
    QString m_ancien;
};

} // namespace orvik::testing
