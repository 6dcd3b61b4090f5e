// The Jet 4 file layout that the structural check, the reader and the writer share: page and row
// numbers, column types, and where a row keeps each of its values.
#pragma once

#include <QDate>
#include <QString>
#include <QtEndian>
#include <QtGlobal>

namespace orvik::jet {

constexpr int PageSize = 4096;
constexpr int DataHeaderSize = 14; // page type, free space, owner, reserved, row count; then the row offsets
constexpr int OffsetMask = 0x1fff; // a row's start on its page; the bits above are its flags
constexpr int MovedRow = 0x4000;   // the row holds a pointer to where it now lives
constexpr int DeletedRow = 0x8000; // also the mark of a moved row's new place, read only through its pointer
// Access deletes a row by setting both flags. In a table's own pages it gives back the row's bytes:
// the row starts where the previous one does (at the page's end, 0x1000, for the first row) and is
// 0 bytes long; in its system tables it may leave them where they were.
constexpr int AccessDeletedRow = DeletedRow | MovedRow;
// Page 1, row 0: the file's map of free pages (pages Access no longer uses, such as the old pages
// of a table that it left out of the table's usage map).
constexpr int FreePageMapPage = 1;
// Jet 4 files are at most 2 GB long.
constexpr qint64 MaxFileSize = qint64(1) << 31;
constexpr int MemoHeaderSize = 12; // length and flags, then where the value lives
// The first four bytes of a memo's header: its length, and where its value is kept.
constexpr quint32 MemoLengthMask = 0x00ffffff;
constexpr quint32 MemoInline = 0x80000000u; // the value follows the header in the row
constexpr quint32 MemoOneRow = 0x40000000u; // the value fills one long-value row

// A table's definition: its header (ColumnsStart bytes), an entry per real index, then an entry per column.
constexpr int ColumnsStart = 63;
constexpr int ColumnEntrySize = 25;

// Column types, as stored in a table's definition.
enum : int {
    TypeBool = 0x01, TypeByte, TypeInt, TypeLong, TypeMoney, TypeFloat, TypeDouble, TypeDateTime, TypeBinary,
    TypeText, TypeOle, TypeMemo, TypeRepId = 0x0f, TypeNumeric = 0x10, TypeBinary11 = 0x11, TypeComplex = 0x12,
};

/// Whether a Jet 4 file may hold a column of this type: the types Access 2000 to 2003 write, among
/// them a binary one of no name (0x11: the 3992-byte column of Access 2000's MSysAccessObjects).
/// TypeComplex and the later types belong to .accdb files only.
inline bool isJet4Type(int type)
{
    return (type >= TypeBool && type <= TypeMemo) || (type >= TypeRepId && type <= TypeBinary11);
}

/// The size every value of a type has, whatever its column declares; -1 for the types whose column
/// gives the size (text, binary) or that keep a pointer (memo, OLE); 0 for a Boolean (its value is
/// its bit in the null mask).
inline int typeSize(int type)
{
    switch (type) {
    case TypeBool: return 0;
    case TypeByte: return 1;
    case TypeInt: return 2;
    case TypeLong: case TypeFloat: return 4;
    case TypeMoney: case TypeDouble: case TypeDateTime: return 8;
    case TypeRepId: return 16;
    case TypeNumeric: return 17;
    default: return -1;
    }
}

// A Decimal ("Numeric") value: a sign byte (0x80: negative), then its digits as one 128-bit
// integer in four 32-bit words, the most significant first, each little-endian. The column's
// precision (how many digits, 1 to 28) and scale (how many of them follow the point) are bytes 11
// and 12 of its entry in the definition.
constexpr int DecimalNegative = 0x80;
constexpr int MaxDecimalPrecision = 28;

// A date and time is a number of days from JetEpoch, the time of day its fraction.
inline const QDate JetEpoch { 1899, 12, 30 };
constexpr double MsPerDay = 86400000.0;

inline quint16 u16(const unsigned char* p) { return qFromLittleEndian<quint16>(p); }
inline quint32 u32(const unsigned char* p) { return qFromLittleEndian<quint32>(p); }

/// A column as a table's definition places it in the table's rows.
struct ColumnLayout {
    int type = 0;
    int number = 0;       // its bit in a row's null mask
    int varIndex = 0;     // a variable-length column: its entry in a row's table of value offsets
    bool fixed = false;
    int fixedOrdinal = 0; // a fixed-length column: how many fixed-length columns come before it
    int fixedOffset = 0;  // ... and where its value starts after the row's column count
    int size = 0;
    int precision = 0; // a Decimal column: how many digits its values have at most
    int scale = 0;     // ... and how many of them follow the point
    QString name;
};

/// What a row says of itself, at its two ends: how many columns it holds (of which variable-length),
/// its null mask, and where its variable-length data ends.
struct RowShape {
    bool ok = false; // the row is long enough for all of it
    int columns = 0;
    int maskSize = 0;
    int varCount = 0;
    int varEnd = 0;
};

/// A value's place in its row: `size` bytes from `start` (-1: the row does not hold the column);
/// `present` is its bit in the null mask, which is a Boolean's value.
struct FieldPlace {
    int start = -1;
    int size = 0;
    bool present = false;
};

/// A row's shape as libmdb reads it: the column count first, then at its end the null mask, the
/// count of variable-length columns (when the table has any) and their offsets, last first.
inline RowShape rowShape(const unsigned char* row, int length, bool tableHasVarColumns)
{
    RowShape s;
    if (length < 2)
        return s;
    s.columns = u16(row);
    s.maskSize = (s.columns + 7) / 8;
    if (length < 2 + s.maskSize)
        return s;
    s.varEnd = length - s.maskSize;
    if (tableHasVarColumns) {
        if (length < 2 + s.maskSize + 2)
            return s;
        s.varCount = u16(row + length - s.maskSize - 2);
        if (length < s.maskSize + 2 * s.varCount + 6)
            return s;
        s.varEnd = length - s.maskSize - 2 - 2 * (s.varCount + 1);
    }
    s.ok = true;
    return s;
}

/// Where a column's value lies in a row of that shape, as libmdb cracks it: a fixed-length column is
/// in the row while the row holds that many fixed-length columns, a variable-length one while its
/// offset entry is there; a column the row does not hold is Null. A column numbered beyond the
/// row's columns was added to the table after the row was written: the row holds nothing of it.
inline FieldPlace fieldPlace(const unsigned char* row, int length, const RowShape& s, const ColumnLayout& c)
{
    FieldPlace f;
    if (c.number >= s.columns)
        return f;
    if (c.fixed) {
        if (c.fixedOrdinal < s.columns - s.varCount) {
            f.start = 2 + c.fixedOffset;
            f.size = c.size;
        }
    } else if (c.varIndex < s.varCount) {
        const unsigned char* entry = row + length - s.maskSize - 4 - 2 * c.varIndex;
        f.start = u16(entry);
        f.size = u16(entry - 2) - f.start;
    }
    f.present = f.start >= 0 && (row[length - s.maskSize + c.number / 8] & (1 << (c.number % 8))) != 0;
    return f;
}

} // namespace orvik::jet
