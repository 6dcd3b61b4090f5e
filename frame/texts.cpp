#include "texts.h"

namespace orvik {

QString joinPieces(const QStringList& pieces, const QString& lineBreak)
{
    return pieces.join(lineBreak);
}

QString displayText(const QString& text)
{
    QString shown = text;
    shown.replace(CRLF, QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

} // namespace orvik
