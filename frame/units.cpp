#include "units.h"

#include <QFontDatabase>

namespace orvik {

namespace {

/// The first of the families that is installed; the last one where none is.
QString firstInstalled(std::initializer_list<QString> families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families)
        if (installed.contains(family))
            return family;
    return *std::prev(families.end());
}

/// The metric-compatible free font installed with the suite for a font name of the screens. It is
/// named as installed: a name that is not installed (Arial) sends the font matching through a search
/// of every installed font for a substitute, at each first use of a size.
QString installedFamily(const QString& family)
{
    if (family == u"Arial" || family == u"MS Sans Serif") {
        static const QString sans = firstInstalled({ QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
        return sans;
    }
    if (family == u"Times New Roman") {
        static const QString serif = firstInstalled({ QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif") });
        return serif;
    }
    return family;
}

} // namespace

QFont font(const QString& family, double points, bool bold, bool italic)
{
    QFont f(installedFamily(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace orvik
