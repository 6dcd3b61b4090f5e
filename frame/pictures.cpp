#include "pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace orvik {

static QString resourcePath(const QString& name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

bool hasPicture(const QString& name)
{
    return QFile::exists(resourcePath(name));
}

QPixmap picture(const QString& name, QSize size)
{
    QSvgRenderer renderer(resourcePath(name));
    if (!renderer.isValid() || size.isEmpty())
        return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QPixmap picture(const QString& name)
{
    QSvgRenderer renderer(resourcePath(name));
    return renderer.isValid() ? picture(name, renderer.defaultSize()) : QPixmap();
}

} // namespace orvik
