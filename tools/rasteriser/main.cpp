// svgraster OUT_DIR SRC_DIR NAME.svg...: draws each picture at the size its drawing declares and
// writes its pixels as OUT_DIR/NAME.pixels: width and height (4 bytes each, little-endian), then
// the rows of premultiplied ARGB32 pixels. The resource compiler compresses them. The programs load
// these pixels when they show a picture at that size: much quicker at start-up than reading and
// drawing the SVG, or than decoding a PNG.
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: svgraster OUT_DIR SRC_DIR NAME.svg...\n");
        return 2;
    }
    const QDir out(args[1]), src(args[2]);
    for (const QString& name : args.mid(3)) {
        QSvgRenderer renderer(src.filePath(name));
        if (!renderer.isValid()) {
            std::fprintf(stderr, "svgraster: %s is not a drawing\n", qPrintable(name));
            return 1;
        }
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QString target = out.filePath(name.chopped(4) + QStringLiteral(".pixels"));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile file(target);
        const quint32 size[2] = { qToLittleEndian(quint32(image.width())), qToLittleEndian(quint32(image.height())) };
        bool written = file.open(QIODevice::WriteOnly)
            && file.write(reinterpret_cast<const char*>(size), sizeof size) == qint64(sizeof size);
        for (int y = 0; written && y < image.height(); ++y)
            written = file.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4)
                == image.width() * 4;
        if (!written || !file.flush()) {
            std::fprintf(stderr, "svgraster: cannot write %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
