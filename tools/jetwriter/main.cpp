// jetwrite OUT.mdb TABLE.txt... : writes a Jet 4 database holding the tables of the text files.
#include "jetwriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: jetwrite OUT.mdb TABLE.txt...\n");
        return 2;
    }
    QList<orvik::jet::Table> tables;
    for (const QString& name : args.mid(1)) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(f.errorString()));
            return 1;
        }
        orvik::jet::Table t;
        QString error;
        if (!orvik::jet::parseTableText(QString::fromUtf8(f.readAll()), &t, &error)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(error));
            return 1;
        }
        tables.append(t);
    }
    QString error;
    if (!orvik::jet::writeDatabase(args.first(), tables, &error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args.first()), qPrintable(error));
        return 1;
    }
    return 0;
}
