// Where the frame's windows open: the rule for a window of any size on a screen of any size,
// and the introduction screen and the professor's closing screen on their first showing, on
// offscreen screens of several sizes.
#include "application.h"
#include "dressing.h"
#include "exercisescreen.h"
#include "fakeplatform.h"
#include "frmfond.h"
#include "frmintro.h"
#include "frmpr.h"
#include "placement.h"
#include "screens.h"

#include <QDialog>
#include <QScreen>
#include <QtTest>

using namespace orvik;

Q_DECLARE_METATYPE(orvik::Program)

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    // The outer rectangle of a window, title bar and borders included, on screens whose free
    // area starts below a 30-pixel task bar at the top.
    void rule_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("over");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("expected");
        const QRect big(0, 30, 1920, 1170), xga(0, 30, 1024, 738), svga(0, 30, 800, 570);
        QTest::newRow("1920x1200") << QSize(642, 501) << big << big << QRect(639, 364, 642, 501);
        QTest::newRow("1024x768") << QSize(642, 501) << xga << xga << QRect(191, 148, 642, 501);
        QTest::newRow("800x600") << QSize(642, 501) << svga << svga << QRect(79, 64, 642, 501);
        QTest::newRow("as wide as the screen") << QSize(800, 400) << svga << svga << QRect(0, 115, 800, 400);
        QTest::newRow("larger than the screen") << QSize(862, 621) << svga << svga << QRect(0, 30, 862, 621);
        QTest::newRow("over a window") << QSize(560, 360) << QRect(81, 73, 862, 621) << big
                                       << QRect(232, 203, 560, 360);
        QTest::newRow("over a window half off the screen")
            << QSize(560, 360) << QRect(-200, 400, 600, 500) << big << QRect(0, 470, 560, 360);
        QTest::newRow("over a window low on the screen")
            << QSize(560, 360) << QRect(300, 1000, 600, 500) << big << QRect(320, 840, 560, 360);
    }
    void rule()
    {
        QFETCH(QSize, window);
        QFETCH(QRect, over);
        QFETCH(QRect, screen);
        QFETCH(QRect, expected);
        QCOMPARE(centredFrame(window, over, screen), expected);
    }

    void frameScreensInTheMiddle_data()
    {
        QTest::addColumn<Program>("program");
        QTest::addColumn<bool>("overOpener");
        QTest::newRow("FrmPr Rurador2") << Program::Rurador2 << false;
        QTest::newRow("FrmPr Derurud1") << Program::Derurud1 << true;
        QTest::newRow("FrmPr Ravuzoz") << Program::Ravuzoz << true;
    }
    void frameScreensInTheMiddle()
    {
        QFETCH(Program, program);
        QFETCH(bool, overOpener);
        FakePlatform fake;
        ExerciseProgram description;
        description.program = program;
        description.caption = QStringLiteral("Titre");
        FrmIntro intro(fake, description);
        QString error = testing::centringError(&intro);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // The closing screen opens over a last screen that the pupil moved towards a corner.
        QDialog last;
        setUpWindow(&last, QStringLiteral("Dernier"), QSize(500, 400), Border::FixedDialog);
        last.show();
        QApplication::processEvents();
        last.move(last.screen()->availableGeometry().topLeft() + QPoint(10, 10));
        FrmPr pr(fake, program, QStringLiteral("Texte"), &last);
        error = overOpener ? testing::centringError(&pr, last.frameGeometry()) : testing::centringError(&pr);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // Over a last screen already hidden, it opens in the middle of the screen, not over the
        // place where that screen stood.
        last.hide();
        FrmPr overHidden(fake, program, QStringLiteral("Texte"), &last);
        error = testing::centringError(&overHidden);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Every exercise program's screens are ExerciseScreens: in the middle of the screen, or,
    // larger than it, with their title bar on it.
    void exerciseScreensInTheMiddle_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("640 x 480") << 9600 << 7200;
        QTest::newRow("900 x 660") << 13500 << 9900;
        QTest::newRow("800 x 580, as wide as the smallest screen") << 12000 << 8700;
    }
    void exerciseScreensInTheMiddle()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        FakePlatform fake;
        ExerciseScreen screen(fake, QStringLiteral("FrmExercice"), QStringLiteral("Exercice"), width, height);
        // Buttons in its four corners, and a stop picture in the bottom right one.
        const int right = width - 1500 - 120, bottom = height - 480 - 120;
        for (const QPoint& at : { QPoint(120, 120), QPoint(right, 120), QPoint(120, bottom), QPoint(right - 900, bottom) })
            makeButton(&screen, QStringLiteral("Cmd%1_%2").arg(at.x()).arg(at.y()), QStringLiteral("OK"), at.x(), at.y(),
                1500, 480);
        placePicture(&screen, QStringLiteral("DesStop"), QStringLiteral("frame/stop"), right + 900, bottom, 480, 480, true);
        const QString error = testing::centringError(&screen);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString unreachable = testing::unreachableControls(&screen);
        QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable));
    }

    // Every fixed window of the suite asks the window manager for a title bar with a close box and
    // neither a minimise nor a maximise box, and cannot be resized.
    void fixedWindowsHaveACloseBoxOnly_data()
    {
        QTest::addColumn<int>("border");
        QTest::newRow("main window") << int(Border::FixedSingle);
        QTest::newRow("dialog") << int(Border::FixedDialog);
        QTest::newRow("tool window") << int(Border::ToolWindow);
    }
    void fixedWindowsHaveACloseBoxOnly()
    {
        QFETCH(int, border);
        FakePlatform fake;
        QDialog window;
        setUpWindow(&window, QStringLiteral("Fenêtre"), QSize(300, 200), Border(border));
        ExerciseScreen screen(fake, QStringLiteral("FrmExercice"), QStringLiteral("Exercice"), 6000, 4500);
        ExerciseProgram description;
        FrmIntro intro(fake, description);
        for (const QWidget* w : { static_cast<QWidget*>(&window), static_cast<QWidget*>(&screen),
                 static_cast<QWidget*>(&intro) }) {
            const Qt::WindowFlags flags = w->windowFlags();
            QVERIFY(flags & Qt::CustomizeWindowHint);
            QVERIFY(flags & Qt::WindowTitleHint);
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(w->minimumSize(), w->maximumSize());
        }
    }

    // After its first showing a window stays where it is, also where the pupil moved it.
    void shownAgainStaysPut()
    {
        QDialog screen;
        setUpWindow(&screen, QStringLiteral("Écran"), QSize(300, 200), Border::FixedDialog);
        screen.show();
        QApplication::processEvents();
        const QPoint moved = screen.pos() + QPoint(-25, 17);
        screen.move(moved);
        screen.hide();
        screen.show();
        QApplication::processEvents();
        QCOMPARE(screen.pos(), moved);
    }

    // The background covers the whole screen from its top left corner.
    void backgroundCoversTheScreen()
    {
        FakePlatform fake;
        ExerciseProgram description;
        FrmFond fond(fake, description);
        fond.showMaximized();
        QApplication::processEvents();
        QCOMPARE(fond.geometry(), fond.screen()->geometry());
    }
};

QTEST_MAIN(TestPlacement)
#include "test_placement.moc"
