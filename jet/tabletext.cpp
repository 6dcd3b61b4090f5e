// The readable text form of a table (see data/README.md).
#include "jetwriter.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>

namespace orvik::jet {
namespace {

// The type words of an @column line, matched exactly as written here, in lower case; Decimal has
// no word, so the text form cannot declare a Decimal column.
const QHash<QString, ColumnType>& typeNames()
{
    static const QHash<QString, ColumnType> names {
        { QStringLiteral("boolean"), ColumnType::Boolean }, { QStringLiteral("byte"), ColumnType::Byte },
        { QStringLiteral("integer"), ColumnType::Integer }, { QStringLiteral("long"), ColumnType::Long },
        { QStringLiteral("currency"), ColumnType::Currency }, { QStringLiteral("double"), ColumnType::Double },
        { QStringLiteral("datetime"), ColumnType::DateTime }, { QStringLiteral("text"), ColumnType::Text },
        { QStringLiteral("memo"), ColumnType::Memo },
    };
    return names;
}

bool unescape(const QString& raw, QString* out)
{
    out->clear();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != u'\\') {
            out->append(raw[i]);
            continue;
        }
        if (++i == raw.size())
            return false;
        switch (raw[i].unicode()) {
        case 'n': out->append(u'\n'); break;
        case 'r': out->append(u'\r'); break;
        case 't': out->append(u'\t'); break;
        case '\\': out->append(u'\\'); break;
        default: return false;
        }
    }
    return true;
}

// Reads one field's text as its column's type: a Boolean must be exactly "true" or "false", and an
// integer type is read as a qlonglong.
bool convert(const Column& c, const QString& s, QVariant* v)
{
    bool ok = true;
    switch (c.type) {
    case ColumnType::Text: case ColumnType::Memo:
        *v = s;
        return true;
    case ColumnType::Boolean:
        if (s != QStringLiteral("true") && s != QStringLiteral("false"))
            return false;
        *v = s == QStringLiteral("true");
        return true;
    case ColumnType::Byte: case ColumnType::Integer: case ColumnType::Long:
        *v = s.toLongLong(&ok);
        return ok;
    case ColumnType::Currency: case ColumnType::Double:
        *v = s.toDouble(&ok); // QString::toDouble always reads a dot, whatever the locale
        return ok;
    case ColumnType::DateTime: {
        // A date may come with or without its time: "2001-03-04" fails this format, so it is read
        // again as a date alone, at 00:00:00; if both fail, the value is invalid and false is
        // returned.
        QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!dt.isValid())
            dt = QDateTime(QDate::fromString(s, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
        *v = dt;
        return dt.isValid();
    }
    case ColumnType::Decimal: // not a type of the text form
        return false;
    }
    return false;
}

} // namespace

// The table is emptied first, so a failure leaves only what was read before the failing line.
// Error messages count lines from 1.
bool parseTableText(const QString& text, Table* table, QString* error)
{
    *table = Table {};
    QString body = text;
    // A leading byte order mark is dropped, so that an "@table" on the first line is still
    // recognized.
    if (body.startsWith(QChar(0xfeff)))
        body.remove(0, 1);
    const QStringList lines = body.split(u'\n');
    QList<QVariant> record;
    bool inRecord = false;
    QList<bool> given;
    const auto failAt = [&](int line, const QString& why) {
        if (error)
            *error = QStringLiteral("ligne %1 : %2").arg(line).arg(why);
        return false;
    };
    const auto closeRecord = [&]() {
        if (inRecord)
            table->rows.append(record);
        inRecord = false;
    };
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(u'\r'))
            line.chop(1);
        const int lineNo = n + 1;
        // A comment line neither closes nor interrupts a record: the fields after it belong to the
        // same record.
        if (line.startsWith(u'#'))
            continue;
        // A blank or whitespace-only line ends the current record. Several blank lines in a row
        // add nothing, since inRecord is then already false.
        if (line.trimmed().isEmpty()) {
            closeRecord();
            continue;
        }
        if (line.startsWith(QStringLiteral("@table "))) {
            if (!table->name.isEmpty() || !table->rows.isEmpty() || inRecord)
                return failAt(lineNo, QStringLiteral("@table en double ou après les enregistrements"));
            table->name = line.mid(7).trimmed();
            continue;
        }
        if (line.startsWith(QStringLiteral("@column "))) {
            if (table->name.isEmpty() || !table->rows.isEmpty() || inRecord)
                return failAt(lineNo, QStringLiteral("@column avant @table ou après les enregistrements"));
            // A trailing number is the size, the next word is the type, and the words before them
            // are the name. For example, "Code postal text 10" gives size 10, type text and name
            // "Code postal". Runs of spaces in a name become one space.
            QStringList words = line.mid(8).split(u' ', Qt::SkipEmptyParts);
            Column c;
            bool sized = false;
            c.size = words.isEmpty() ? 0 : words.last().toInt(&sized);
            if (sized)
                words.removeLast();
            if (words.size() < 2 || !typeNames().contains(words.last()))
                return failAt(lineNo, QStringLiteral("colonne : nom puis type attendus"));
            c.type = typeNames().value(words.takeLast());
            // A size is required for text and refused for every other type.
            if (sized != (c.type == ColumnType::Text) || (sized && (c.size < 1 || c.size > 255)))
                return failAt(lineNo, QStringLiteral("une taille de 1 à 255, pour le type text seulement"));
            c.name = words.join(u' ');
            table->columns.append(c);
            continue;
        }
        if (line.startsWith(u'@'))
            return failAt(lineNo, QStringLiteral("directive inconnue"));
        if (table->columns.isEmpty())
            return failAt(lineNo, QStringLiteral("enregistrement avant l'en-tête"));
        // The first field line of a record starts a row of all-Null values; fields that the record
        // leaves out stay Null.
        if (!inRecord) {
            record = QList<QVariant>(table->columns.size());
            given = QList<bool>(table->columns.size(), false);
            inRecord = true;
        }
        // The field name is everything before the first colon, compared with the column names with
        // case counting; only one space after the colon is dropped, so "Nom:  x" has the value "
        // x".
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            return failAt(lineNo, QStringLiteral("« Champ: valeur » attendu"));
        const QString field = line.left(colon);
        int index = -1;
        for (int i = 0; i < table->columns.size() && index < 0; ++i)
            if (table->columns[i].name == field)
                index = i;
        if (index < 0)
            return failAt(lineNo, QStringLiteral("champ inconnu « %1 »").arg(field));
        if (given[index])
            return failAt(lineNo, QStringLiteral("champ « %1 » donné deux fois").arg(field));
        given[index] = true;
        QString raw = line.mid(colon + 1);
        if (raw.startsWith(u' '))
            raw.remove(0, 1);
        QString value;
        if (!unescape(raw, &value) || !convert(table->columns[index], value, &record[index]))
            return failAt(lineNo, QStringLiteral("valeur invalide pour « %1 »").arg(field));
    }
    // The last record counts even when no blank line follows it.
    closeRecord();
    if (table->name.isEmpty() || table->columns.isEmpty())
        return failAt(int(lines.size()), QStringLiteral("@table et au moins une @column attendus"));
    return true;
}

} // namespace orvik::jet
