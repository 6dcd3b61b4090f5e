// Texts a pupil needs show whole: a label tells the height its text needs, a list wraps its long
// lines or keeps to whole lines; and the checks the screens' tests rely on find a text cut with
// "…", a list's line cut or half shown, texts over one another or cut off by what holds them.
#include "application.h"
#include "cuttexts.h"
#include "dressing.h"
#include "units.h"
#include "widgets.h"

#include <QFontMetricsF>
#include <QListWidget>
#include <QtTest>

using namespace orvik;
using namespace Qt::StringLiterals;

namespace {

const QString LongTitle = u"ACCOMPAGNANT(e) D'ELEVES EN SITUATION DE HANDICAP ET TECHNICIEN(ne) DE MAINTENANCE"_s;

/// A list of `lines` in the font of the suite's job lists, `size` pixels, on `screen`.
QListWidget* list(QWidget& screen, const QStringList& lines, QSize size)
{
    auto* l = new QListWidget(&screen);
    l->setObjectName(u"ListMetier"_s);
    l->setFont(orvik::font(u"MS Sans Serif"_s, 9.75, true));
    setListColours(l, 0xFF0000, 0xFFFF00);
    l->resize(size);
    screen.resize(size);
    l->addItems(lines);
    return l;
}

void show(QWidget* w)
{
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

} // namespace

class TestWholeTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    // The height a label asks for shows its text whole, with or without border, wrapped or in
    // lines of its own; a line less cuts it.
    void textHeight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bordered");
        QTest::addColumn<Qt::Alignment>("alignment");
        QString picks = u"De cette catégorie, tu as choisi : >"_s;
        for (int i = 0; i < 6; ++i)
            picks += u" - PROFESSEUR D'EDUCATION PHYSIQUE ET SPORTIVE(%1)"_s.arg(i % 3 + 1);
        QTest::newRow("wrapped, bordered") << picks << true << Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("wrapped, centred") << picks << false << Qt::Alignment(Qt::AlignCenter);
        QTest::newRow("lines of its own") << u"Un\nDeux\nTrois\nQuatre"_s << true << Qt::Alignment(Qt::AlignCenter);
    }
    void textHeight()
    {
        QFETCH(QString, text);
        QFETCH(bool, bordered);
        QFETCH(Qt::Alignment, alignment);
        QWidget screen;
        auto* l = makeLabel(&screen, u"EtiRecap"_s, text, 0, 0, 6840, 600);
        dressLabel(l, orvik::font(u"MS Sans Serif"_s, 9.75, true), 0xC000C0, 0xFFFFFF, bordered, alignment);
        QVERIFY(l->textHeight() > l->height());
        QVERIFY(!cutTexts(&screen).isEmpty());

        l->resize(l->width(), l->textHeight());
        QCOMPARE(cutTexts(&screen), QStringList());
        QCOMPARE(l->shownLines().join(u' ').simplified(), QString(text).replace(u'\n', u' ').simplified());
        const int line = QFontMetrics(l->font()).lineSpacing();
        l->resize(l->width(), l->textHeight() - line);
        QCOMPARE(cutTexts(&screen), QStringList { u"EtiRecap"_s });
    }

    // A long line of a list is cut with "…" where it cannot wrap, and shown whole on two lines
    // where it does; the short lines keep one line each.
    void listLinesWrap()
    {
        QWidget screen;
        auto* l = list(screen, { u"AGRICULTEUR"_s, LongTitle, u"BOULANGER(e)"_s }, QSize(300, 200));
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        show(&screen);
        QCOMPARE(cutListLines(l), QStringList { LongTitle });
        QCOMPARE(cutTexts(&screen), QStringList { u"ListMetier: "_s + LongTitle });

        wrapListLines(l);
        QApplication::processEvents();
        QCOMPARE(cutListLines(l), QStringList());
        const int one = l->visualItemRect(l->item(0)).height();
        QVERIFY(l->visualItemRect(l->item(1)).height() >= 2 * one);
        QCOMPARE(l->visualItemRect(l->item(2)).height(), one);

        // Too narrow for a word: cut again, and the check says so.
        l->resize(60, 200);
        QApplication::processEvents();
        QVERIFY(cutListLines(l).contains(LongTitle));
    }

    // A list that scrolls sideways shows its long lines whole once scrolled.
    void listScrolledSideways()
    {
        QWidget screen;
        auto* l = list(screen, { LongTitle }, QSize(300, 200));
        show(&screen);
        QCOMPARE(cutListLines(l), QStringList());
    }

    // A list as tall as a whole number of its lines shows no half line at its bottom, scrolled or
    // not, with lines added after it was fitted; it loses less than a line of its height.
    void wholeLines()
    {
        QWidget screen;
        auto* l = list(screen, {}, QSize(280, 180));
        for (int i = 0; i < 30; ++i)
            l->addItem(u"Année %1"_s.arg(i));
        show(&screen);
        QVERIFY(showsPartOfALine(l));

        l->clear();
        fitListToWholeLines(l);
        for (int i = 0; i < 30; ++i)
            l->addItem(u"Année %1"_s.arg(i));
        QApplication::processEvents();
        const int line = l->visualItemRect(l->item(0)).height();
        QVERIFY(l->height() <= 180 && l->height() > 180 - line);
        QVERIFY(!showsPartOfALine(l));
        l->scrollToItem(l->item(17));
        QVERIFY(!showsPartOfALine(l));
        QCOMPARE(cutListLines(l), QStringList());
    }

    // Texts over one another and texts cut off by the frame that holds them are found; texts side
    // by side, or hidden, are not.
    void hiddenTextsFound()
    {
        QWidget screen;
        screen.resize(400, 300);
        auto* frame = filledFrame(0x800000, &screen);
        frame->setObjectName(u"CadInfo"_s);
        frame->setGeometry(0, 0, 200, 100);
        const QFont font = orvik::font(u"Arial"_s, 9.75, true);
        const auto label = [&](QWidget* parent, const QString& name, const QString& text, QRect where) {
            auto* l = new TextLabel(text, parent);
            l->setObjectName(name);
            l->setFont(font);
            l->setGeometry(where);
            return l;
        };
        label(&screen, u"EtiGauche"_s, u"Maison"_s, QRect(220, 150, 80, 20));
        label(&screen, u"EtiDroite"_s, u"de retraite"_s, QRect(300, 150, 90, 20));
        QCOMPARE(hiddenTexts(&screen), QStringList());

        auto* over = label(&screen, u"EtiDessus"_s, u"de retraite"_s, QRect(240, 152, 90, 20));
        QCOMPARE(hiddenTexts(&screen), (QStringList { u"EtiDessus over EtiGauche"_s, u"EtiDessus over EtiDroite"_s }));
        over->hide();
        QCOMPARE(hiddenTexts(&screen), QStringList());

        // Centred in a label wider than its frame: the frame cuts both ends of the text.
        auto* cut = label(frame, u"EtiTitre"_s, u"LES METIERS QUE JE CHOISIS AVEC MES AMIS"_s, QRect(-60, 10, 320, 20));
        cut->setAlignment(Qt::AlignCenter);
        QCOMPARE(hiddenTexts(&screen), QStringList { u"EtiTitre cut by CadInfo"_s });
        cut->setGeometry(0, 10, 200, 40);
        cut->setWordWrap(true);
        QCOMPARE(hiddenTexts(&screen), QStringList());
    }
};

QTEST_MAIN(TestWholeTexts)
#include "test_wholetexts.moc"
