#include "pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace orvik {

QString pictureResource(const QString& name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

bool hasPicture(const QString& name)
{
    return QFile::exists(pictureResource(name));
}

QPixmap picture(const QString& name, QSize size)
{
    QSvgRenderer renderer(pictureResource(name));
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
    QSvgRenderer renderer(pictureResource(name));
    return renderer.isValid() ? picture(name, renderer.defaultSize()) : QPixmap();
}

} // namespace orvik
