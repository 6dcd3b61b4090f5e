#include "units.h"

namespace orvik {

QFont font(const QString& family, double points, bool bold, bool italic)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void installFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("Arial"), { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"), { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
    QFont::insertSubstitutions(
        QStringLiteral("Times New Roman"), { QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif") });
}

} // namespace orvik
