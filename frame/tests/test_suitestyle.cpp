// The suite's style: the button that has the keyboard focus is ringed plainly, from the moment
// it has the focus, before any key has been pressed; a disabled button shows its caption greyed,
// whatever colours its screen gave it.
#include "application.h"
#include "dressing.h"
#include "suitestyle.h"

#include <QGroupBox>
#include <QPushButton>
#include <QtTest>
#include <functional>

using namespace orvik;

namespace {

/// The darkest grey of the caption's pixels (0 black, 255 white).
int darkestCaptionPixel(QPushButton* button)
{
    const QImage image = button->grab().toImage();
    int darkest = 255;
    // The middle of the button, clear of its edges and of the focus ring.
    for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
        for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

using Dressing = std::function<void(QPushButton*)>;

} // namespace

Q_DECLARE_METATYPE(Dressing)

class TestSuiteStyle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void focusedButtonIsRinged()
    {
        QVERIFY(dynamic_cast<SuiteStyle*>(QApplication::style()));
        QWidget window;
        auto* quitter = new QPushButton(QStringLiteral("Quitter"), &window);
        auto* other = new QPushButton(QStringLiteral("Info sur le produit"), &window);
        quitter->setGeometry(10, 10, 100, 28);
        other->setGeometry(10, 50, 100, 28);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        quitter->setFocus();
        QVERIFY(quitter->hasFocus());

        // Left of the caption, halfway down: the ring on the focused button, the face on the other.
        const QPoint spot(4, 14);
        QCOMPARE(quitter->grab().toImage().pixelColor(spot), SuiteStyle::focusColour());
        QVERIFY(other->grab().toImage().pixelColor(spot) != SuiteStyle::focusColour());
    }

    // The buttons of the screens (made by makeButton, or coloured by their screen) look live when
    // enabled and greyed when disabled.
    void disabledButtonIsGreyed_data()
    {
        QTest::addColumn<Dressing>("dressing");
        QTest::newRow("screen button") << Dressing([](QPushButton*) {});
        QTest::newRow("grey button, black caption") << Dressing([](QPushButton* b) { setColours(b, 0x000000, 0xC0C0C0); });
        QTest::newRow("yellow button, blue caption") << Dressing([](QPushButton* b) { setColours(b, 0x800000, 0x80FFFF); });
        QTest::newRow("button in a captioned frame") << Dressing([](QPushButton* b) {
            QGroupBox* frame = captionedFrame(QStringLiteral("Score"), 0xC0C000, 0x000000, b->font(), b->parentWidget());
            frame->setGeometry(0, 0, 300, 100);
            const QPoint at = b->pos();
            b->setParent(frame);
            b->move(at);
        });
    }
    void disabledButtonIsGreyed()
    {
        QFETCH(Dressing, dressing);
        QWidget window;
        window.resize(300, 100);
        QPushButton* button = makeButton(&window, QStringLiteral("CmdOK"), QStringLiteral("MMMMMMMM"), 150, 150, 2400, 600);
        dressing(button);
        window.show();
        const int live = darkestCaptionPixel(button);
        button->setEnabled(false);
        const int greyed = darkestCaptionPixel(button);
        QVERIFY2(live < 90, qPrintable(QString::number(live)));
        QVERIFY2(greyed > 120, qPrintable(QString::number(greyed)));
    }
};

QTEST_MAIN(TestSuiteStyle)
#include "test_suitestyle.moc"
