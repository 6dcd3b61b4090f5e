// A column of every type the writer writes, for the tests that read values back.
#pragma once

#include "jetwriter.h"

namespace orvik::testing {

inline QList<jet::Column> everyColumnType()
{
    using T = jet::ColumnType;
    return { { QStringLiteral("Titre"), T::Text, 100 }, { QStringLiteral("Note"), T::Memo },
        { QStringLiteral("Entier"), T::Integer }, { QStringLiteral("Long"), T::Long }, { QStringLiteral("Octet"), T::Byte },
        { QStringLiteral("Réel"), T::Double }, { QStringLiteral("Prix"), T::Currency }, { QStringLiteral("Actif"), T::Boolean },
        { QStringLiteral("Quand"), T::DateTime } };
}

} // namespace orvik::testing
