// A structural check of a Jet 4 file, in our own code, before libmdb reads any of it.
// libmdb trusts the file: a damaged page pointer, row offset or length makes it read out of
// bounds, loop or exit. This check walks everything libmdb will follow when it opens the file,
// reads the catalog and reads the rows of any table (definition pages and their continuation
// chains, usage maps, data pages and their row offsets, each row's layout against its
// table's columns, memo pointers and long-value chains, the table property data that the
// catalog keeps) and refuses what it cannot vouch for.
#pragma once

#include <QByteArray>
#include <QString>

namespace orvik::db::detail {

struct JetCheck {
    bool sound = false;
    QString problem;         // what was wrong, for the log (not shown to pupils)
    qint64 longestValue = 0; // stored bytes of the longest text or memo value
};

JetCheck checkJetFile(const QByteArray& file);

} // namespace orvik::db::detail
