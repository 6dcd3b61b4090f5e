// The professor's closing screen: its three looks, its text, and its single way out.
#include "application.h"
#include "fakeplatform.h"
#include "frmpr.h"
#include "screens.h"
#include "texts.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace orvik;

Q_DECLARE_METATYPE(orvik::Program)

class TestFrmPr : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void looks_data()
    {
        QTest::addColumn<Program>("program");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("titleColour");
        QTest::addColumn<bool>("titleOnPurple");
        QTest::newRow("Rurador2") << Program::Rurador2 << QStringLiteral("OK Professor  !") << QColor(0x80, 0, 0x80) << false;
        QTest::newRow("Derurud1") << Program::Derurud1 << QStringLiteral("OK ") << QColor(0xFF, 0xFF, 0) << true;
        QTest::newRow("Ravuzoz") << Program::Ravuzoz << QStringLiteral("OK") << QColor(0xC0, 0x40, 0) << false;
    }
    void looks()
    {
        QFETCH(Program, program);
        QFETCH(QString, button);
        QFETCH(QColor, titleColour);
        QFETCH(bool, titleOnPurple);
        FakePlatform fake;
        const QString texte = joinPieces({ QStringLiteral("Premier."), QString(), QStringLiteral("Second.") }, CR);
        FrmPr pr(fake, program, texte);

        QCOMPARE(pr.Commande1->text(), button);
        QCOMPARE(pr.EtiTitre->text(), QStringLiteral("LE DERNIER MOT DU Pr TAVO"));
        QCOMPARE(pr.EtiTitre->palette().color(QPalette::WindowText), titleColour);
        QCOMPARE(pr.EtiTitre->autoFillBackground(), titleOnPurple);
        if (titleOnPurple)
            QCOMPARE(pr.EtiTitre->palette().color(QPalette::Window), QColor(0x80, 0, 0x80));
        QCOMPARE(pr.EtiTexte->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
        QCOMPARE(pr.texte(), texte);
        QCOMPARE(pr.EtiTexte->text(), QStringLiteral("Premier.\n\nSecond."));
        QVERIFY(pr.windowTitle().isEmpty());
        QVERIFY(pr.windowFlags() & Qt::FramelessWindowHint); // no title bar, hence no close box
        // The drawing at the left, the text beside it, the button at the bottom left.
        QVERIFY(pr.Dessin1->geometry().right() < pr.EtiTexte->geometry().left());
        QVERIFY(pr.Commande1->geometry().left() < pr.EtiTexte->geometry().left());
        QVERIFY(pr.Commande1->geometry().top() > pr.EtiTexte->geometry().center().y());

        // Its own edge: the dark-blue (C00000) background shows all round the panel, inside
        // the thin black border where the look has one.
        pr.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pr));
        const QImage shown = pr.grab().toImage();
        const bool bordered = program != Program::Rurador2;
        const QRect panel = pr.Picture1->geometry();
        QVERIFY(panel.left() >= 4 && panel.top() >= 4 && pr.width() - 1 - panel.right() >= 4
            && pr.height() - 1 - panel.bottom() >= 4);
        const int rim = bordered ? 2 : 1;
        for (const QPoint at : { QPoint(rim, pr.height() / 2), QPoint(pr.width() / 2, rim),
                 QPoint(pr.width() - 1 - rim, pr.height() / 2), QPoint(pr.width() / 2, pr.height() - 1 - rim) })
            QCOMPARE(shown.pixelColor(at), QColor(0, 0, 0xC0));
        QCOMPARE(shown.pixelColor(0, pr.height() / 2), bordered ? QColor(Qt::black) : QColor(0, 0, 0xC0));
        pr.hide();

        FrmPr rurador2(fake, Program::Rurador2, texte);
        if (program == Program::Ravuzoz) {
            QVERIFY(pr.width() > rurador2.width());
            QVERIFY(pr.EtiTexte->width() > rurador2.EtiTexte->width());
            QVERIFY(pr.EtiTexte->height() > rurador2.EtiTexte->height());
        }
    }

    // Neither Escape nor the window manager closes it; its button does, and destroys it.
    void onlyItsButtonLeadsOut()
    {
        FakePlatform fake;
        QDialog opener;
        opener.setObjectName(QStringLiteral("Frmrecap"));
        opener.show();
        QPointer<FrmPr> pr = new FrmPr(fake, Program::Derurud1, QStringLiteral("Texte"), &opener);

        QStringList stillOpen;
        fake.onModal = [&](QDialog* screen) {
            QTest::keyClick(screen, Qt::Key_Escape);
            stillOpen << (screen->isVisible() ? QStringLiteral("escape: open") : QStringLiteral("escape: closed"));
            screen->close();
            stillOpen << (screen->isVisible() ? QStringLiteral("close: open") : QStringLiteral("close: closed"));
            screen->reject();
            stillOpen << (screen->isVisible() ? QStringLiteral("reject: open") : QStringLiteral("reject: closed"));
            pr->Commande1->click();
            stillOpen << (screen->isVisible() ? QStringLiteral("button: open") : QStringLiteral("button: closed"));
            return 0;
        };
        showChained(fake, pr);
        QCOMPARE(stillOpen,
            QStringList({ QStringLiteral("escape: open"), QStringLiteral("close: open"), QStringLiteral("reject: open"),
                QStringLiteral("button: closed") }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(pr.isNull());
        // The opening screen is as it was, and nothing ended.
        QVERIFY(opener.isVisible());
        QVERIFY(fake.logged(QStringLiteral("end")).isEmpty());
    }
};

QTEST_MAIN(TestFrmPr)
#include "test_frmpr.moc"
