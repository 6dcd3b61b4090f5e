// The exercise programs' background on a real X server (a virtual one, started by the test on a
// display it chooses itself): what the pupil sees, who holds its pixels, and what happens where the
// window system cannot draw it. Argument or ORVIK_TEST_DEPTH: the server's depth, 24 (the window
// system draws the background) or 16 (the screen paints it itself). Skipped without Xvfb.
#include "application.h"
#include "fakeplatform.h"
#include "frmfond.h"
#include "pictures.h"
#include "widgets.h"

#include <QBackingStore>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QtTest>

using namespace orvik;

namespace {

int depth = 24;

/// What the screen shows, read back from the X server once it has done what it was asked.
QImage onTheScreen()
{
    QGuiApplication::sync();
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

/// The same colour once stored at the server's depth (five or six bits a channel at 16 bits).
QRgb atDepth(QRgb c)
{
    if (depth != 16)
        return c | 0xFF000000;
    const auto widen = [](int v, int bits) { v >>= 8 - bits; return (v << (8 - bits)) | (v >> (2 * bits - 8)); };
    return qRgb(widen(qRed(c), 5), widen(qGreen(c), 6), widen(qBlue(c), 5));
}

ExerciseProgram someProgram()
{
    ExerciseProgram p;
    p.program = Program::Kastrel;
    return p;
}

} // namespace

class TestBackgroundX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    // The pupil sees the picture at the top left at its own size, light grey beyond it, on a
    // screen larger than the picture; and again after another window has covered it.
    void shownAsDrawn()
    {
        FakePlatform fake;
        FrmFond fond(fake, someProgram());
        fond.showMaximized();
        const QImage picture
            = pictureImage(QStringLiteral("suite/fond"), QSize(1800, 1200)).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!picture.isNull());

        for (const char* when : { "at first", "once uncovered" }) {
            const QImage screen = onTheScreen();
            QCOMPARE(screen.size(), QSize(1920, 1200));
            int wrong = 0;
            for (int y = 0; y < 1200; y += 7)
                for (int x = 0; x < 1800; x += 7)
                    wrong += atDepth(screen.pixel(x, y)) != atDepth(picture.pixel(x, y));
            QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pixels of the picture wrong %2").arg(wrong).arg(QLatin1String(when))));
            for (int y = 0; y < 1200; y += 50)
                QCOMPARE(screen.pixel(1850, y), atDepth(qRgb(0xC0, 0xC0, 0xC0)));

            QWidget cover;
            cover.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
            cover.setGeometry(100, 100, 900, 700);
            cover.show();
            onTheScreen();
        }
    }

    // At 24 bits the window system holds the background: the program paints nothing, and holds
    // neither the picture nor a screen-sized buffer. At 16 bits the screen paints it itself.
    void whoHoldsThePixels()
    {
        FakePlatform fake;
        FrmFond fond(fake, someProgram());
        fond.showMaximized();
        onTheScreen();
        auto* painted = fond.findChild<PictureLabel*>(QStringLiteral("fond"));
        if (depth == 24) {
            QVERIFY(fond.drawnByWindowSystem());
            QVERIFY(!painted);
            QVERIFY(fond.testAttribute(Qt::WA_PaintOnScreen));
            QVERIFY(!fond.backingStore() || fond.backingStore()->size().width() * fond.backingStore()->size().height() < 1800 * 1200);
        } else {
            QVERIFY(!fond.drawnByWindowSystem());
            QVERIFY(painted && painted->isVisible());
            QCOMPARE(painted->geometry(), QRect(0, 0, 1800, 1200));
        }
    }
};

int main(int argc, char** argv)
{
    if (argc > 1)
        depth = QByteArray(argv[1]).toInt();
    else if (qEnvironmentVariableIsSet("ORVIK_TEST_DEPTH"))
        depth = qEnvironmentVariableIntValue("ORVIK_TEST_DEPTH");
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        std::printf("SKIP: no Xvfb (scripts/install-deps.sh installs it)\n");
        return 0;
    }
    // A virtual X server on a display number it picks and writes out (-displayfd): no clash with
    // another server on this machine.
    QProcess server;
    server.setProgram(xvfb);
    server.setArguments({ QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
        QStringLiteral("1920x1200x%1").arg(depth) });
    server.start();
    QByteArray display;
    while (!display.contains('\n') && server.waitForReadyRead(10000))
        display += server.readAllStandardOutput();
    if (!display.contains('\n')) {
        std::printf("FAIL: Xvfb did not start\n");
        return 1;
    }
    qputenv("DISPLAY", ":" + display.trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result = 0;
    {
        int qtArgc = 1;
        QApplication app(qtArgc, argv);
        TestBackgroundX11 test;
        result = QTest::qExec(&test, 1, argv);
    }
    server.terminate();
    server.waitForFinished();
    return result;
}

#include "test_background_x11.moc"
