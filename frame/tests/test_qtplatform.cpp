// The real platform's message boxes, opened for real and answered from a timer, so nothing waits.
#include "application.h"
#include "exercisescreen.h"
#include "pause.h"
#include "qtplatform.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace orvik;

class TestQtPlatform : public QObject {
    Q_OBJECT

    /// The words a button shows: its text without the access-key marks.
    static QString shown(const QAbstractButton* b) { return QString(b->text()).remove(u'&'); }

    /// Answers the next modal box by the button that shows `answer`, after noting what it shows.
    /// Whatever the box shows (another button's words, another kind of window), it is closed,
    /// so that the call under test returns and the checks after it report what was wrong.
    void answerNextBox(const QString& answer)
    {
        m_seen = false;
        m_text.clear();
        m_title.clear();
        m_default.clear();
        m_buttons.clear();
        m_icon = QMessageBox::NoIcon;
        m_closer.reset(new QTimer);
        m_closer->setInterval(1);
        connect(m_closer.get(), &QTimer::timeout, this, [this, answer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return; // not shown yet
            m_closer->stop();
            m_seen = true;
            m_title = modal->windowTitle();
            m_flags = modal->windowFlags();
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box) {
                m_text = box->text();
                m_icon = box->icon();
                for (QAbstractButton* b : box->buttons())
                    m_buttons << shown(b);
                m_default = box->defaultButton() ? shown(box->defaultButton()) : QString();
                for (QAbstractButton* b : box->buttons())
                    if (shown(b) == answer) {
                        b->click();
                        return;
                    }
            }
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->close();
        });
        m_closer->start();
    }

    /// After the call: the box was seen (and closed), and nothing is left waiting for one.
    bool boxWasSeen()
    {
        m_closer.reset();
        return m_seen;
    }

    std::unique_ptr<QTimer> m_closer;
    bool m_seen = false;
    QString m_text, m_title, m_default;
    Qt::WindowFlags m_flags;
    QStringList m_buttons;
    QMessageBox::Icon m_icon = QMessageBox::NoIcon;

private slots:
    // Qt's French translations give the standard buttons their words, as in every program.
    void initTestCase() { initialiseSuite(); }

    void questionSpeaksFrench_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("expected");
        QTest::newRow("Oui") << QStringLiteral("Oui") << true;
        QTest::newRow("Non") << QStringLiteral("Non") << false;
    }
    void questionSpeaksFrench()
    {
        QFETCH(QString, answer);
        QFETCH(bool, expected);
        QtPlatform platform;
        answerNextBox(answer);
        const bool yes = platform.askYesNo(nullptr, QStringLiteral("Abandon"), QStringLiteral("Veux-tu vraiment quitter avant la fin ?"));
        QVERIFY(boxWasSeen());
        m_buttons.sort();
        QCOMPARE(m_buttons, QStringList({ QStringLiteral("Non"), QStringLiteral("Oui") }));
        QCOMPARE(yes, expected);
        QCOMPARE(m_title, QStringLiteral("Abandon"));
        QCOMPARE(m_text, QStringLiteral("Veux-tu vraiment quitter avant la fin ?"));
        QCOMPARE(m_icon, QMessageBox::Question);
        QCOMPARE(m_default, QStringLiteral("Oui"));
        // A close box (the same as "Non"), neither a minimise nor a maximise box.
        QVERIFY(m_flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(m_flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }

    // "Non" to the stop picture's question leaves the pupil where he was: the screen has the
    // keyboard again, the focus (and its ring) on the button that had it.
    void questionGivesTheFocusBack()
    {
        struct Ecran : ExerciseScreen {
            explicit Ecran(Platform& platform)
                : ExerciseScreen(platform, QStringLiteral("Ecran"), QStringLiteral("Ecran"), 6000, 3000)
            {
                autre = button(this, QStringLiteral("Autre"), QStringLiteral("Autre"), 240, 240, 1200, 420);
                suivant = button(this, QStringLiteral("Suivant"), QStringLiteral("Suivant"), 240, 900, 1200, 420);
                stop = pictureAt(this, QStringLiteral("DesStop"), QStringLiteral("frame/stop"), 4800, 1800, 600, 600, true);
                connect(stop, &ClickLabel::clicked, this, [this] { ConfirmerAbandon(m_platform, this); });
            }
            QPushButton* autre;
            QPushButton* suivant;
            PictureLabel* stop;
        };
        QtPlatform platform;
        Ecran ecran(platform);
        ecran.show();
        QVERIFY(QTest::qWaitForWindowActive(&ecran));
        QTest::keyClick(&ecran, Qt::Key_Tab);
        QVERIFY(ecran.suivant->hasFocus());

        answerNextBox(QStringLiteral("Non"));
        QTest::mouseClick(ecran.stop, Qt::LeftButton);
        QVERIFY(boxWasSeen());
        QCOMPARE(m_text, QStringLiteral("Veux-tu vraiment quitter avant la fin ?"));
        QTRY_COMPARE(QApplication::activeWindow(), &ecran);
        QVERIFY(ecran.suivant->hasFocus());
        // Enter presses it, as before the question.
        bool pressed = false;
        connect(ecran.suivant, &QPushButton::clicked, this, [&pressed] { pressed = true; });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(pressed);
    }

    // Every standard button Qt draws speaks French, not only Yes and No.
    void standardButtonsSpeakFrench()
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Titre"), QStringLiteral("Texte"),
            QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Close | QMessageBox::Save);
        QStringList words;
        for (QAbstractButton* b : box.buttons())
            words << shown(b);
        words.sort();
        QCOMPARE(words,
            QStringList({ QStringLiteral("Annuler"), QStringLiteral("Enregistrer"), QStringLiteral("Fermer"),
                QStringLiteral("OK") }));
    }

    void errorShowsNumberAndDescription()
    {
        QtPlatform platform;
        platform.setPointer(Pointer::Hourglass);
        answerNextBox(QStringLiteral("OK"));
        platform.showError(3024, QStringLiteral("Fichier introuvable : BASEORVIK.MDB"));
        QVERIFY(boxWasSeen());
        QVERIFY(m_text.contains(QStringLiteral("3024")));
        QVERIFY(m_text.contains(QStringLiteral("Fichier introuvable : BASEORVIK.MDB")));
        QCOMPARE(platform.pointer(), Pointer::Default); // the box is not shown under an hourglass
        QVERIFY(!(m_flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }

    // The real platform's sleep handles no event: a timer that falls due and a call queued for
    // the event loop both wait until the sleep has returned and the loop runs again.
    void sleepHandlesNoEvent()
    {
        QtPlatform platform;
        int ticks = 0;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        timer.start();
        bool queuedRan = false;
        QMetaObject::invokeMethod(this, [&] { queuedRan = true; }, Qt::QueuedConnection);
        QWidget screen;
        screen.show();
        bool painted = false;
        struct PaintSpy : QObject {
            bool& painted;
            explicit PaintSpy(bool& p)
                : painted(p)
            {
            }
            bool eventFilter(QObject*, QEvent* e) override
            {
                painted |= e->type() == QEvent::Paint;
                return false;
            }
        } spy(painted);
        screen.installEventFilter(&spy);
        screen.update();

        QElapsedTimer clock;
        clock.start();
        platform.sleepMs(20);
        QVERIFY(clock.elapsed() >= 19);
        QCOMPARE(ticks, 0);
        QVERIFY(!queuedRan);
        QVERIFY(!painted);

        // The same events are handled as soon as the loop runs.
        QTRY_VERIFY(ticks > 0 && queuedRan && painted);
        screen.removeEventFilter(&spy);
    }
};

QTEST_MAIN(TestQtPlatform)
#include "test_qtplatform.moc"
