// Texts of the screens are assembled from constant pieces joined by line breaks:
// CR LF in most screens, a lone CR in some. Labels show either as a line break.
#pragma once

#include <QString>
#include <QStringList>

namespace orvik {

inline const QString CR = QStringLiteral("\r");
inline const QString CRLF = QStringLiteral("\r\n");

/// The pieces joined by the given break; an empty piece makes an empty line.
QString joinPieces(const QStringList& pieces, const QString& lineBreak = CRLF);

/// The text as a label shows it: CR LF and lone CR both become line breaks.
QString displayText(const QString& text);

} // namespace orvik
