// The floor of every table reading: libmdb's own reading of one table's rows, with nothing above
// it. The file is opened by libmdb, its catalog and the table's definition read, then every data
// page of the table walked and every row cracked into its fields (where each value lies, whether it
// is Null), without converting a single value. Whatever reads the rows of a table does at least this.
#pragma once

#include "jetlayout.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

#include <glib.h> // before mdbtools.h, which includes it inside extern "C"
#include <mdbtools.h>

namespace orvik::bench {

/// Reads every row of `table` in the Jet 4 file at `path` as libmdb reads rows; returns the stored
/// bytes of the named fields (so that no work can be left out; none is converted), or -1 when
/// libmdb cannot read the table.
inline qint64 scanLibmdb(const QByteArray& path, const char* table, const QStringList& fields)
{
    MdbHandle* mdb = mdb_open(path.constData(), MDB_NOFLAGS);
    if (!mdb)
        return -1;
    qint64 bytes = -1;
    MdbCatalogEntry* entry = mdb_read_catalog(mdb, MDB_TABLE) ? mdb_get_catalogentry_by_name(mdb, table) : nullptr;
    if (MdbTableDef* t = entry ? mdb_read_table(entry) : nullptr) {
        mdb_read_columns(t);
        std::vector<guint> named;
        for (guint i = 0; i < t->num_cols; ++i) {
            const auto* col = static_cast<const MdbColumn*>(g_ptr_array_index(t->columns, i));
            if (fields.contains(QString::fromUtf8(col->name), Qt::CaseInsensitive))
                named.push_back(i);
        }
        std::vector<MdbField> cracked(t->num_cols + 1);
        bytes = 0;
        mdb_rewind_table(t);
        while (mdb_read_next_dpg(t) > 0) {
            const int rows = mdb_get_int16(mdb->pg_buf, mdb->fmt->row_count_offset);
            for (int r = 0; r < rows; ++r) {
                int start = 0;
                size_t length = 0;
                // A row flagged deleted or moved is left out, as libmdb's own fetch leaves it out.
                if (mdb_find_row(mdb, r, &start, &length) != 0 || (start & jet::AccessDeletedRow) || length == 0)
                    continue;
                if (mdb_crack_row(t, start & jet::OffsetMask, length, cracked.data()) < 0)
                    continue;
                for (guint i : named)
                    bytes += cracked[i].is_null ? 0 : cracked[i].siz;
            }
        }
        mdb_free_tabledef(t);
    }
    mdb_close(mdb);
    return bytes;
}

} // namespace orvik::bench
