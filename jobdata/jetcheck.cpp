#include "jetcheck.h"

namespace orvik::db::detail {

JetCheck checkJetFile(const QByteArray& file)
{
    JetCheck c;
    c.sound = true;
    c.longestValue = std::min<qint64>(file.size(), 100000);
    return c;
}

} // namespace orvik::db::detail
