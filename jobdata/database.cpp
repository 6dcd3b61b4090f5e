#include "database.h"

#include "mdbreader.h"

#include <QCollator>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <optional>
#include <vector>

namespace orvik::db {

namespace {

int g_openConnections = 0;

Failure closedObject()
{
    return Failure(ObjectClosed, QStringLiteral("Opération impossible : l'objet est fermé."));
}

bool isText(const QVariant& v) { return v.metaType().id() == QMetaType::QString; }

// Runs a step that reads the file or builds a snapshot of it; memory running out shows the
// suite's message instead of ending the program.
template <typename F>
auto reading(const QString& path, F&& step)
{
    try {
        return step();
    } catch (const std::bad_alloc&) {
        throw jet::outOfMemory(path);
    }
}

// A value as a number, the way the database compares and orders numbers: True is -1, a date
// counts in days from 30 December 1899, a text is read with either decimal separator.
std::optional<double> numberOf(const QVariant& v)
{
    bool ok = false;
    double d = 0;
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return v.toBool() ? -1.0 : 0.0;
    case QMetaType::QDateTime:
        return QDateTime(jet::JetEpoch, QTime(0, 0)).msecsTo(v.toDateTime()) / jet::MsPerDay;
    case QMetaType::QString:
        d = QString(v.toString().trimmed()).replace(u',', u'.').toDouble(&ok);
        break;
    default:
        d = v.toDouble(&ok);
    }
    return ok ? std::optional(d) : std::nullopt;
}

// Equality as the database tests it: texts without regard to case, other values by value.
bool sameValue(const QVariant& field, const QVariant& wanted)
{
    if (field.isNull() || wanted.isNull())
        return false;
    if (isText(field) && isText(wanted))
        return field.toString().compare(wanted.toString(), Qt::CaseInsensitive) == 0;
    const auto a = numberOf(field);
    const auto b = numberOf(wanted);
    return a && b && *a == *b;
}

} // namespace

// ---------------------------------------------------------------- Connection

struct Connection::Impl {
    QString path;
    std::shared_ptr<const jet::MdbReader> reader;
};

Connection::Connection(DataSource source)
    : d(std::make_unique<Impl>())
{
    d->path = source == DataSource::Relative ? DatabaseFileName : QDir::currentPath() + u'/' + DatabaseFileName;
    if (!QFileInfo::exists(d->path))
        throw Failure(FileNotFound, QStringLiteral("Le fichier « %1 » est introuvable.").arg(d->path));
    d->reader = jet::MdbReader::open(d->path);
    ++g_openConnections;
}

Connection::~Connection() { close(); }

void Connection::close()
{
    if (d->reader) {
        d->reader.reset();
        --g_openConnections;
    }
}

bool Connection::isOpen() const { return d->reader != nullptr; }
QString Connection::filePath() const { return d->path; }

QStringList Connection::tableNames() const
{
    if (!d->reader)
        throw closedObject();
    return reading(d->path, [&] { return d->reader->tableNames(); });
}
int Connection::openCount() { return g_openConnections; }
int Connection::filesInMemory() { return jet::MdbReader::loadedCount(); }

// ---------------------------------------------------------------- Recordset

struct Recordset::Impl {
    jet::StoredTable table; // decodes a value each time it is read
    QString path;
    std::vector<int> rows; // the table's rows in this recordset's order, when it has an order of its own
    bool ownOrder = false; // otherwise: every row, in storage order
    QHash<QString, int> fieldIndex; // case-folded name -> column
    int position = 0;
    bool open = true;

    // Names already resolved on this recordset, found again by the address of their characters (a
    // scan reads the same few names on every row), in a small table with room to spare. Each entry
    // keeps its name, so that no other text can come to live at that address meanwhile; a name whose
    // characters Qt does not own (a literal, or raw data) is also kept spelled out, and compared.
    struct Resolved {
        QString name;
        QString spelled; // a copy of the characters of a name that does not own them
        int column = -1;

        bool is(const QString& field) const
        {
            return name.constData() == field.constData() && name.size() == field.size()
                && (spelled.isNull() || std::memcmp(spelled.constData(), field.constData(), field.size() * sizeof(QChar)) == 0);
        }
    };
    static constexpr std::size_t ResolvedSlots = 64; // at most half of them used
    mutable std::array<Resolved, ResolvedSlots> resolved;
    mutable std::size_t resolvedCount = 0;

    static std::size_t slotOf(const QString& name)
    {
        auto h = quint64(quintptr(name.constData()));
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return std::size_t(h % ResolvedSlots);
    }

    // The current row, taken apart once for all the fields read from it.
    mutable int rowTaken = -1;
    mutable jet::StoredTable::Row row;

    int count() const { return ownOrder ? int(rows.size()) : table.rowCount(); }
    int rowAt(int i) const { return ownOrder ? rows[std::size_t(i)] : i; }

    void load(Connection& connection, const QString& name)
    {
        if (!connection.isOpen())
            throw closedObject();
        path = connection.filePath();
        table = connection.impl()->reader->table(name);
        reading(path, [&] {
            const QStringList& fields = table.fields();
            for (int i = 0; i < fields.size(); ++i)
                fieldIndex.insert(fields[i].toCaseFolded(), i);
        });
    }

    // Keeps only the rows `keep` accepts, in storage order.
    template <typename F>
    void keepRows(F&& keep)
    {
        std::vector<int> kept;
        for (int r = 0; r < count(); ++r)
            if (keep(rowAt(r)))
                kept.push_back(rowAt(r));
        rows = std::move(kept);
        ownOrder = true;
    }

    int column(const QString& field) const
    {
        if (!open)
            throw closedObject();
        std::size_t slot = slotOf(field);
        for (; resolved[slot].column >= 0; slot = (slot + 1) % ResolvedSlots)
            if (resolved[slot].is(field))
                return resolved[slot].column;
        // The name as the table spells it first (without folding), then without regard to case.
        const QStringList& fields = table.fields();
        int c = int(fields.indexOf(field));
        if (c < 0) {
            const auto it = fieldIndex.constFind(field.toCaseFolded());
            if (it == fieldIndex.constEnd())
                throw Failure(FieldNotFound,
                    QStringLiteral("Le champ « %1 » est introuvable dans la table « %2 ».").arg(field, table.name()));
            c = *it;
        }
        if (resolvedCount == ResolvedSlots / 2) { // full enough: start afresh
            resolved = {};
            resolvedCount = 0;
            slot = slotOf(field);
        }
        Resolved& entry = resolved[slot];
        entry = { field, QString(), c };
        if (!entry.name.data_ptr().d_ptr()) // characters Qt does not own
            entry.spelled = QString(field.constData(), field.size());
        ++resolvedCount;
        return c;
    }

    // The current row for a read of `field`: the field's column, the row taken apart.
    int current(const QString& field) const
    {
        const int c = column(field);
        if (position >= count())
            throw Failure(NoCurrentRecord, QStringLiteral("Aucun enregistrement en cours (fin de la table « %1 »).").arg(table.name()));
        const int r = rowAt(position);
        if (r != rowTaken) {
            row = table.row(r);
            rowTaken = r;
        }
        return c;
    }

    // The value of `column` in table row `r`.
    QVariant valueAt(int r, int column) const
    {
        return reading(path, [&] { return table.value(table.row(r), column); });
    }

    // Every value of a column, by table row (for ordering).
    std::vector<QVariant> columnValues(int column) const
    {
        return reading(path, [&] {
            std::vector<QVariant> values(std::size_t(table.rowCount()));
            for (int r = 0; r < table.rowCount(); ++r)
                values[std::size_t(r)] = table.value(table.row(r), column);
            return values;
        });
    }
};

Recordset::Recordset()
    : d(std::make_unique<Impl>())
{
}

Recordset::Recordset(Connection& connection, const QString& table)
    : Recordset()
{
    d->load(connection, table);
}

Recordset::~Recordset() = default;

std::unique_ptr<Recordset> Recordset::ordered(Connection& connection, const QString& table, const QString& orderBy)
{
    std::unique_ptr<Recordset> rs(new Recordset);
    rs->d->load(connection, table);
    const int c = rs->d->column(orderBy);
    const std::vector<QVariant> keys = rs->d->columnValues(c);
    reading(connection.filePath(), [&] {
        QCollator collator { QLocale(QLocale::French, QLocale::France) };
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(false);
        collator.setIgnorePunctuation(false);
        std::vector<int>& rows = rs->d->rows;
        rows.resize(keys.size());
        std::iota(rows.begin(), rows.end(), 0);
        rs->d->ownOrder = true;
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            const QVariant& x = keys[std::size_t(a)];
            const QVariant& y = keys[std::size_t(b)];
            if (x.isNull() || y.isNull())
                return x.isNull() && !y.isNull(); // Nulls first
            if (isText(x) && isText(y))
                return collator.compare(x.toString(), y.toString()) < 0;
            return numberOf(x).value_or(0) < numberOf(y).value_or(0);
        });
    });
    return rs;
}

std::unique_ptr<Recordset> Recordset::where(
    Connection& connection, const QString& table, const QString& field, const QVariant& value)
{
    std::unique_ptr<Recordset> rs(new Recordset);
    rs->d->load(connection, table);
    const int c = rs->d->column(field);
    reading(connection.filePath(), [&] { rs->d->keepRows([&](int r) { return sameValue(rs->d->valueAt(r, c), value); }); });
    return rs;
}

void Recordset::moveFirst()
{
    if (!d->open)
        throw closedObject();
    d->position = 0;
}

void Recordset::moveNext()
{
    if (!d->open)
        throw closedObject();
    if (d->position >= d->count())
        throw Failure(NoCurrentRecord, QStringLiteral("Aucun enregistrement en cours (fin de la table « %1 »).").arg(d->table.name()));
    ++d->position;
}

bool Recordset::eof() const
{
    if (!d->open)
        throw closedObject();
    return d->position >= d->count();
}

int Recordset::recordCount() const
{
    if (!d->open)
        throw closedObject();
    return d->count();
}

bool Recordset::isNull(const QString& field) const
{
    const int c = d->current(field);
    return d->table.isNull(d->row, c);
}

QString Recordset::text(const QString& field) const
{
    const int c = d->current(field);
    // Texts and memos straight from the file, Null as ""; a Decimal's digits as they are stored.
    if (d->table.isText(c) || d->table.type(c) == jet::TypeNumeric)
        return reading(d->path, [&] { return d->table.text(d->row, c); });
    const QVariant v = reading(d->path, [&] { return d->table.value(d->row, c); });
    switch (v.metaType().id()) {
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("Vrai") : QStringLiteral("Faux");
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.time().msecsSinceStartOfDay() == 0 ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                                     : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    default: return v.toString(); // Null gives ""
    }
}

double Recordset::number(const QString& field) const
{
    const QVariant v = value(field);
    return v.isNull() ? 0.0 : numberOf(v).value_or(0);
}

bool Recordset::boolean(const QString& field) const
{
    const QVariant v = value(field);
    if (v.isNull())
        return false;
    if (isText(v)) {
        const QString s = v.toString().trimmed();
        if (s.compare(QStringLiteral("vrai"), Qt::CaseInsensitive) == 0 || s.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return numberOf(v).value_or(0) != 0.0;
}

QVariant Recordset::value(const QString& field) const
{
    const int c = d->current(field);
    return reading(d->path, [&] { return d->table.value(d->row, c); });
}

bool Recordset::findFirst(const QString& field, const QString& value)
{
    const int c = d->column(field);
    d->position = 0;
    while (d->position < d->count() && !sameValue(d->valueAt(d->rowAt(d->position), c), value))
        ++d->position;
    return d->position < d->count();
}

void Recordset::close()
{
    *d = Impl(); // lets go of the table and of everything read from it
    d->open = false;
}

bool Recordset::isOpen() const { return d->open; }

// ---------------------------------------------------------------- Shared routines

Failure tooFewRows(const QString& table, int usable, int needed)
{
    return Failure(UnusableRows, QStringLiteral("La table « %1 » n'a que %2 ligne(s) utilisable(s) ; il en faut au moins %3.")
                                   .arg(table)
                                   .arg(usable)
                                   .arg(needed));
}

void FermerBase(std::unique_ptr<Recordset>& recordset, std::unique_ptr<Connection>& connection)
{
    if (recordset)
        recordset->close();
    recordset.reset();
    if (connection)
        connection->close();
    connection.reset();
}

QString LibelleKiosque(const QString& numero)
{
    auto connection = std::make_unique<Connection>(DataSource::WorkingDirectory);
    // The number is a typed value compared with the field, never spliced into a query.
    auto recordset = Recordset::where(*connection, QStringLiteral("Code Onisep"), QStringLiteral("Numéro kiosque"), numero);
    const QString title = recordset->eof() ? QString() : recordset->text(QStringLiteral("Kiosque libellé"));
    FermerBase(recordset, connection);
    return title;
}

} // namespace orvik::db
