// A generated table Metiers of any size, for the benchmarks: every field the suite reads, texts
// and memos of the lengths a job sheet has, some Nulls, and few enough rows under each letter of
// Melvato's index and each searched code that every list stays under its limit of 401 jobs, so
// that each letter click and each criterion list scans the whole table.
#pragma once

#include "jobfixture.h"

#include <QStringList>

namespace orvik::bench {

/// The letters of Melvato's index; one row in twelve starts with one of them, in turn.
inline const QStringList LettresIndex { u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs, u"E"_qs, u"F"_qs, u"G"_qs, u"H"_qs,
    u"I"_qs, u"J"_qs, u"L"_qs, u"M"_qs, u"N"_qs, u"O"_qs, u"P"_qs, u"R"_qs, u"S"_qs, u"T"_qs, u"U"_qs, u"V"_qs, u"Z"_qs };

/// The codes of each criterion; the first of each list is the one the benchmarks search, found in
/// one row in 300.
inline const QStringList CodesInteret { u"ART"_qs, u"REL1"_qs, u"REL2"_qs, u"REL3"_qs, u"LIT"_qs, u"SPO"_qs, u"SCI"_qs,
    u"TEC1"_qs, u"TEC2"_qs, u"ADM1"_qs, u"ADM2"_qs, u"VOY"_qs };
inline const QStringList CodesActivite { u"SOIN"_qs, u"AIDE"_qs, u"ENSE"_qs, u"ENF"_qs, u"INFO"_qs, u"CHIF"_qs,
    u"BURE"_qs, u"DIRI"_qs, u"SURV"_qs, u"PHYS"_qs, u"COMM"_qs, u"LOIS"_qs, u"LANG"_qs, u"RECH"_qs, u"MANU"_qs,
    u"TECH"_qs, u"PREC"_qs, u"DEHO"_qs, u"DEPL"_qs, u"NATU"_qs };
inline const QStringList CodesSecteur { u"AGRI"_qs, u"ENER"_qs, u"BATI"_qs, u"BIOL"_qs, u"MECA"_qs, u"ELEC"_qs,
    u"HABI"_qs, u"IMPR"_qs, u"ADMI"_qs, u"PUBL"_qs, u"BANQ"_qs, u"INFO"_qs, u"COMM"_qs, u"TRAN"_qs, u"ENSE"_qs,
    u"SANT"_qs, u"SOCI"_qs, u"HOTE"_qs, u"DEFE"_qs };
inline const QStringList CodesNiveau { u"B7"_qs, u"BR"_qs, u"BEP"_qs, u"BAC"_qs, u"B2"_qs, u"B3"_qs, u"B4"_qs, u"B5"_qs };

/// The fields of Metiers, in the table's order.
inline QStringList champsMetiers()
{
    QStringList champs;
    for (const jet::Column& c : testing::colonnesMetiers())
        champs.append(c.name);
    return champs;
}

inline jet::Table metiersGeneres(int lignes)
{
    static const QStringList AutresDebuts { u"Kinésithérapeute"_qs, u"Quincaillier"_qs, u"Webmestre"_qs,
        u"Xylographe"_qs, u"Yachtman"_qs, u"ébéniste"_qs };
    const auto code = [](const QStringList& codes, int i, int k) {
        if (k == 0 && i % 300 == 7)
            return codes[0];
        return codes[1 + (i * 7 + k * 5) % (codes.size() - 1)];
    };
    QList<QList<QVariant>> rows;
    rows.reserve(lignes);
    for (int i = 0; i < lignes; ++i) {
        const QString titre = i % 12 == 0 ? LettresIndex[(i / 12) % LettresIndex.size()] + u"gent d'atelier n° %1"_qs.arg(i)
                                          : AutresDebuts[i % AutresDebuts.size()] + u" n° %1"_qs.arg(i);
        const QVariant description = i % 13 == 0
            ? QVariant()
            : QVariant(u"Il ou elle prépare, règle et surveille les machines de l'atelier n° %1. "_qs.arg(i).repeated(i % 5 + 1));
        const QVariant etudes = i % 4 == 0 ? QVariant() : QVariant(u"CAP, bac pro puis BTS ; études n° %1"_qs.arg(i));
        const QString kiosque = QString::number(i % 18 + 1);
        rows << testing::metier(titre,
            { { u"Commentaires"_qs, description }, { u"Etudes"_qs, etudes }, { u"Numéro kiosque"_qs, kiosque },
                { u"Kiosque"_qs, u"Kiosque %1"_qs.arg(kiosque) }, { u"CodTrevimo"_qs, u"T%1"_qs.arg(i % 300) },
                { u"Niveau1"_qs, u' ' + code(CodesNiveau, i, 0) + u' ' },
                { u"Niveau2"_qs, i % 3 ? QVariant(code(CodesNiveau, i, 1)) : QVariant() },
                { u"Niveau3"_qs, i % 5 ? QVariant() : QVariant(code(CodesNiveau, i, 2)) },
                { u"QuestInt1"_qs, code(CodesInteret, i, 0) }, { u"QuestInt2"_qs, code(CodesInteret, i, 1) },
                { u"Interet1"_qs, code(CodesActivite, i, 0) }, { u"Interet2"_qs, code(CodesActivite, i, 1) },
                { u"Interet3"_qs, i % 2 ? QVariant(code(CodesActivite, i, 2)) : QVariant() },
                { u"Interet4"_qs, i % 4 ? QVariant() : QVariant(code(CodesActivite, i, 3)) },
                { u"Secteur1"_qs, code(CodesSecteur, i, 0) },
                { u"Secteur2"_qs, i % 2 ? QVariant() : QVariant(code(CodesSecteur, i, 1)) } });
    }
    return testing::tableMetiers(rows);
}

} // namespace orvik::bench
