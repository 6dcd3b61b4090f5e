#include "pictures.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QSvgRenderer>
#include <QtEndian>

#include <algorithm>

namespace orvik {

QString pictureResource(const QString& name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

bool hasPicture(const QString& name)
{
    return QFile::exists(pictureResource(name));
}

// Pixels drawn at build time (tools/rasteriser), at the drawing's own size ("name.pixels") and at
// the few other sizes a start-up screen shows it at ("name@WxH.pixels"): width, height and flags
// (little-endian 32 bits; bit 0: opaque, bit 1: runs), then the rows, either as their premultiplied
// ARGB32 pixels (32 bits) or as runs of equal pixels, a count (16 bits) and a pixel, little-endian.
static QString pixelsResource(const QString& name)
{
    return QStringLiteral(":/pictures/%1.pixels").arg(name);
}

static QString pixelsResource(const QString& name, QSize size)
{
    return QStringLiteral(":/pictures/%1@%2x%3.pixels").arg(name).arg(size.width()).arg(size.height());
}

namespace {
constexpr quint32 OpaqueFlag = 1, RunsFlag = 2;
constexpr qsizetype HeaderBytes = 12, RunBytes = 6;
}

PictureRows::PictureRows(const QString& name, QSize size)
{
    QResource resource(pixelsResource(name, size));
    if (!resource.isValid())
        resource.setFileName(pixelsResource(name));
    if (!resource.isValid())
        return;
    m_data = resource.compressionAlgorithm() == QResource::NoCompression
        ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size())
        : resource.uncompressedData();
    if (m_data.size() < HeaderBytes)
        return;
    const char* header = m_data.constData();
    const QSize stored(int(qFromLittleEndian<quint32>(header)), int(qFromLittleEndian<quint32>(header + 4)));
    if (stored.isEmpty() || (size.isValid() && stored != size))
        return;
    size = stored;
    const quint32 flags = qFromLittleEndian<quint32>(header + 8);
    m_opaque = flags & OpaqueFlag;
    m_runs = flags & RunsFlag;
    if (!m_runs && m_data.size() != HeaderBytes + qsizetype(size.width()) * size.height() * 4)
        return;
    m_next = HeaderBytes;
    m_size = size;
}

int PictureRows::read(int rows, uchar* pixels, qsizetype bytesPerLine)
{
    const char* const data = m_data.constData();
    const qsizetype end = m_data.size();
    const int width = m_size.width();
    qsizetype next = m_next;
    int done = 0;
    for (; done < rows && m_row + done < m_size.height(); ++done) {
        auto* out = reinterpret_cast<quint32*>(pixels + done * bytesPerLine);
        if (!m_runs) {
            qFromLittleEndian<quint32>(data + next, width, out);
            next += qsizetype(width) * 4;
            continue;
        }
        for (int x = 0; x < width;) {
            if (next + RunBytes > end)
                return 0;
            const int count = qFromLittleEndian<quint16>(data + next);
            const quint32 pixel = qFromLittleEndian<quint32>(data + next + 2);
            next += RunBytes;
            if (count == 0 || count > width - x)
                return 0; // damaged: a row that does not add up
            std::fill_n(out + x, count, pixel);
            x += count;
        }
    }
    m_next = next;
    m_row += done;
    return done;
}

QImage pictureImage(const QString& name, QSize size)
{
    PictureRows rows(name, size);
    if (!rows.isValid())
        return {};
    QImage image(rows.size(), rows.isOpaque() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    const int height = rows.size().height();
    if (image.isNull() || rows.read(height, image.bits(), image.bytesPerLine()) != height)
        return {};
    return image;
}

static QString cacheKey(const QString& name, QSize size)
{
    return QStringLiteral("orvik:%1@%2x%3").arg(name).arg(size.width()).arg(size.height());
}

QPixmap picture(const QString& name, QSize size)
{
    // A screen shown again, or the next screen with the same logo or stop picture, takes the
    // pixels drawn the first time (small pictures only: the cache holds a few megabytes at most).
    if (size.isEmpty())
        return {};
    const QString cle = cacheKey(name, size);
    QPixmap pixmap;
    if (QPixmapCache::find(cle, &pixmap))
        return pixmap;
    if (QImage pixels = pictureImage(name, size); !pixels.isNull()) {
        pixmap = QPixmap::fromImage(std::move(pixels));
    } else {
        QSvgRenderer renderer(pictureResource(name));
        if (!renderer.isValid())
            return {};
        pixmap = QPixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    QPixmapCache::insert(cle, pixmap);
    return pixmap;
}

QPixmap picture(const QString& name)
{
    // The size a drawing declares is read once, from its pixels where they exist: parsing the
    // drawing only to learn its size costs more than the pixels.
    static QHash<QString, QSize> declared;
    if (const auto known = declared.constFind(name); known != declared.cend())
        return picture(name, *known);
    QImage pixels = pictureImage(name, QSize());
    QSize size = pixels.size();
    if (pixels.isNull()) {
        const QSvgRenderer renderer(pictureResource(name));
        size = renderer.isValid() ? renderer.defaultSize() : QSize();
    }
    if (size.isEmpty())
        return {};
    declared.insert(name, size);
    if (pixels.isNull())
        return picture(name, size);
    QPixmap pixmap = QPixmap::fromImage(std::move(pixels));
    QPixmapCache::insert(cacheKey(name, size), pixmap);
    return pixmap;
}

} // namespace orvik
