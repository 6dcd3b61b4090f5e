// The suite's style: the button that has the keyboard focus is ringed plainly, from the moment
// it has the focus, before any key has been pressed; a disabled button shows its caption greyed,
// whatever colours its screen gave it; Enter presses the focused button, as Space does.
#include "application.h"
#include "dressing.h"
#include "suitestyle.h"

#include <QDialog>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

using namespace orvik;
using namespace Qt::StringLiterals;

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

    // "&Imprimer" looks exactly like "Imprimer" (the underline under a bold I read as a J), and
    // Alt+I still presses it.
    void shortcutNotUnderlined()
    {
        QWidget window;
        QPushButton* marked = makeButton(&window, u"cmdImprim"_s, u"&Imprimer"_s, 150, 150, 1800, 450);
        QPushButton* plain = makeButton(&window, u"plain"_s, u"Imprimer"_s, 150, 750, 1800, 450);
        for (QPushButton* b : { marked, plain })
            b->setFocusPolicy(Qt::NoFocus); // no focus ring on either
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(marked->grab().toImage(), plain->grab().toImage());
        QSignalSpy clicks(marked, &QPushButton::clicked);
        QTest::keyClick(&window, Qt::Key_I, Qt::AltModifier);
        QTRY_COMPARE(clicks.size(), 1);
    }

    // Enter on a screen: the focused button is pressed once, whatever key of the two, and only
    // it; a screen's own default button keeps Enter when the focus is not on a button.
    void enterPressesFocusedButton_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("Suivant, Enter") << u"Suivant"_s << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false << u"Suivant"_s;
        QTest::newRow("Suivant, keypad Enter")
            << u"Suivant"_s << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false << u"Suivant"_s;
        QTest::newRow("Precedent, Enter") << u"Precedent"_s << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false << u"Precedent"_s;
        QTest::newRow("text box: the default") << u"Saisie"_s << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false << u"OK"_s;
        QTest::newRow("Ctrl+Enter: nothing") << u"Suivant"_s << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << false << QString();
        QTest::newRow("Suivant, Enter held: once, on its first press")
            << u"Suivant"_s << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true << QString();
    }

    void enterPressesFocusedButton()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, held);
        QFETCH(QString, pressed);
        QDialog screen;
        QStringList log;
        QPushButton* suivant = makeButton(&screen, u"Suivant"_s, u"Suivant >>"_s, 120, 120, 1500, 400);
        QPushButton* precedent = makeButton(&screen, u"Precedent"_s, u"<< Précédent"_s, 1800, 120, 1500, 400);
        QPushButton* ok = makeButton(&screen, u"OK"_s, u"OK"_s, 3600, 120, 900, 400);
        ok->setDefault(true);
        auto* saisie = new QLineEdit(&screen);
        saisie->setGeometry(10, 60, 200, 24);
        for (QPushButton* b : { suivant, precedent, ok })
            connect(b, &QPushButton::clicked, &screen, [&log, b] { log << b->objectName(); });
        screen.resize(400, 120);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        screen.activateWindow();
        QWidget* target = focus == u"Saisie" ? static_cast<QWidget*>(saisie)
                                              : (focus == u"Precedent" ? precedent : suivant);
        target->setFocus();
        // A key held down sends its repeats after the first press, which was the one to act.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), held);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &screen, &press);
        QCOMPARE(log.join(u','), pressed);
    }
};

QTEST_MAIN(TestSuiteStyle)
#include "test_suitestyle.moc"
