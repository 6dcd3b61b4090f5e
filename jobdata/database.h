// Read-only access to the job database BASEORVIK.MDB (a Jet 4 file), over the Jet reader of jet/.
// A connection names the file; a recordset is a static, read-only snapshot of one table,
// optionally ordered by one field or restricted to the rows where one field equals a value.
// No SQL text is ever built or parsed: sources are a table name and typed values.
// Every failure (missing file, table or field; damaged or too large file; memory running out
// while a file is read) throws orvik::Failure.
#pragma once

#include "failure.h"
#include "jeterror.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace orvik::db {

inline const QString DatabaseFileName = QStringLiteral("BASEORVIK.MDB");

/// Error numbers carried by the failures of this layer.
enum ErrorNumber : int {
    FileNotFound = 3024,
    CannotOpen = jet::CannotOpen, // the file is there but cannot be read (in use, no permission, a folder)
    TableNotFound = jet::TableNotFound,
    FieldNotFound = 3265,
    DamagedFile = jet::DamagedFile,
    FileTooLarge = jet::FileTooLarge, // larger than Jet 4's 2 GB: refused before it is read
    OutOfMemory = jet::OutOfMemory,
    NoCurrentRecord = 3021, // a field read or a move past the end
    ObjectClosed = 3704, // a closed recordset or connection used
    UnusableRows = 3421, // a table whose rows its program cannot use, or too few of them (a program's own check)
};

/// The failure of a table that holds fewer usable rows than its program needs.
Failure tooFewRows(const QString& table, int usable, int needed);

/// The two ways of naming the file: relative to the current directory, or the current
/// directory followed by the file name. Both name the same file.
enum class DataSource { Relative, WorkingDirectory };

class Connection {
public:
    /// Opens the database in the current working directory; throws Failure.
    explicit Connection(DataSource source = DataSource::Relative);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void close();
    bool isOpen() const;
    QString filePath() const;
    /// The names of the file's own tables (system tables left out), in catalog order.
    QStringList tableNames() const;

    /// How many connections are open in this process (for checks that nothing stays open).
    static int openCount();
    /// How many database files this process holds in memory: connections to the same file,
    /// unchanged since it was read, share one copy.
    static int filesInMemory();

    struct Impl;
    Impl* impl() const { return d.get(); }

private:
    std::unique_ptr<Impl> d;
};

class Recordset {
public:
    /// Every row of a table, in storage order.
    Recordset(Connection& connection, const QString& table);
    /// Every row of a table, ordered by one field as the database orders it: text in French
    /// order without regard to case or accents, numbers as numbers, Nulls first.
    static std::unique_ptr<Recordset> ordered(Connection& connection, const QString& table, const QString& orderBy);
    /// The rows of a table whose field equals value (texts compared without regard to case).
    static std::unique_ptr<Recordset> where(
        Connection& connection, const QString& table, const QString& field, const QVariant& value);
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    void moveFirst();
    void moveNext();
    bool eof() const;
    int recordCount() const;

    /// The current row's field: throws Failure (FieldNotFound) for an unknown name.
    bool isNull(const QString& field) const;
    QString text(const QString& field) const; // Null gives ""
    double number(const QString& field) const; // Null gives 0
    bool boolean(const QString& field) const;
    QVariant value(const QString& field) const; // Null gives a null QVariant

    /// Moves to the first row (from the start) whose field equals value, compared as the
    /// database compares texts (without regard to case); eof() when there is none.
    bool findFirst(const QString& field, const QString& value);

    void close();
    bool isOpen() const;

    struct Impl;

private:
    Recordset();
    std::unique_ptr<Impl> d;
};

/// Closes a screen's recordset, releases it, closes its connection and releases it, in that order.
void FermerBase(std::unique_ptr<Recordset>& recordset, std::unique_ptr<Connection>& connection);

/// The title of kiosque `numero` from table "Code Onisep" ("" when there is no row or the
/// title is Null). Opens and closes its own connection (working-directory form) on every call.
QString LibelleKiosque(const QString& numero);

} // namespace orvik::db
