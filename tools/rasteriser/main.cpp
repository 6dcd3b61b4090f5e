// svgraster OUT_DIR SRC_DIR NAME.svg[@WxH]...: draws each picture at the size its drawing declares
// (or at W by H pixels) and writes its pixels as OUT_DIR/NAME.pixels (OUT_DIR/NAME@WxH.pixels), row
// by row:
//     width, height, flags        3 × 4 bytes, little-endian; flags bit 0: every pixel is opaque,
//                                 bit 1: the rows are runs
//     then each row, either       its pixels (4 bytes each, little-endian),
//     or its runs                 count (2 bytes), pixel (4 bytes), little-endian, the counts adding
//                                 up to the width
// A pixel is premultiplied ARGB32. The programs read these pixels when they show a picture at that
// size: much quicker at start-up than reading and drawing the SVG, or than decoding a PNG. Most
// drawings are flat colours, whose rows hold a few dozen runs for hundreds of pixels (a full-screen
// background is 0.26 MB of runs for 8.6 MB of pixels): those are written as runs, which a program
// unrolls a band of rows at a time; a picture with less to gain (a fine texture) keeps its pixels.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>

namespace {

void put(QByteArray& out, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

void put(QByteArray& out, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

constexpr quint32 Opaque = 1, Runs = 2;

QByteArray encode(const QImage& image)
{
    bool opaque = true;
    QByteArray runs, pixels;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            int n = 1;
            while (x + n < image.width() && row[x + n] == row[x] && n < 0xFFFF)
                ++n;
            opaque = opaque && qAlpha(row[x]) == 255;
            put(runs, quint16(n));
            put(runs, quint32(row[x]));
            x += n;
        }
        for (int x = 0; x < image.width(); ++x)
            put(pixels, quint32(row[x]));
    }
    // Runs where they take at most a quarter of the pixels' room: a row of short runs costs more to
    // unroll than its pixels cost to copy.
    const bool asRuns = runs.size() * 4 <= pixels.size();
    QByteArray out;
    put(out, quint32(image.width()));
    put(out, quint32(image.height()));
    put(out, (opaque ? Opaque : 0) | (asRuns ? Runs : 0));
    return out + (asRuns ? runs : pixels);
}

} // namespace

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
    for (const QString& argument : args.mid(3)) {
        const QString name = argument.section(u'@', 0, 0);
        const QString sized = argument.section(u'@', 1);
        QSvgRenderer renderer(src.filePath(name));
        const QSize size = sized.isEmpty() ? renderer.defaultSize()
                                           : QSize(sized.section(u'x', 0, 0).toInt(), sized.section(u'x', 1).toInt());
        if (!renderer.isValid() || size.isEmpty() || size.width() > 0xFFFF) {
            std::fprintf(stderr, "svgraster: %s is not a drawing of a size it can draw\n", qPrintable(argument));
            return 1;
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QString target = out.filePath(name.chopped(4) + (sized.isEmpty() ? QString() : u'@' + sized)
            + QStringLiteral(".pixels"));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile file(target);
        const QByteArray data = encode(image);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush()) {
            std::fprintf(stderr, "svgraster: cannot write %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
