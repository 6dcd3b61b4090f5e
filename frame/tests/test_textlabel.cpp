// The label of texts of any length: long words are broken inside the label, and a text that
// does not fit says so with "…" instead of being cut silently.
#include "application.h"
#include "cuttexts.h"
#include "units.h"
#include "widgets.h"

#include <QFontMetricsF>
#include <QtTest>

using namespace orvik;
using namespace Qt::StringLiterals;

namespace {

const QChar Ellipsis(0x2026);

/// A label of the given size in pixels, in the font of the job sheet's description.
std::unique_ptr<TextLabel> label(const QString& text, QSize size, bool wrap, Qt::Alignment alignment = Qt::AlignCenter)
{
    auto l = std::make_unique<TextLabel>(text);
    l->setFont(orvik::font(u"Arial"_s, 9.75, true));
    l->setWordWrap(wrap);
    l->setAlignment(alignment);
    l->resize(size);
    return l;
}

QString joined(const QStringList& lines)
{
    return lines.join(QString());
}

} // namespace

class TestTextLabel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    // Each case: the text, whether the label wraps, and what the pupil must see of it.
    void shown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("whole"); // every character shown, no ellipsis

        const QString address = u"https://www.exemple-orientation.fr/metiers/administrateur-systemes-et-reseaux"
                                u"/fiche-complete?source=cdi&annee=2024"_s;
        const QString word = u"ADMINISTRATEURDESYSTEMESETRESEAUXINFORMATIQUESDELAFONCTIONPUBLIQUE"_s;
        QString longText;
        for (int i = 0; i < 40; ++i)
            longText += u"Il anime des activités pour les enfants et les adultes. "_s;

        QTest::newRow("long word wraps inside") << word << true << QSize(200, 200) << true;
        QTest::newRow("web address wraps inside") << address << true << QSize(160, 200) << true;
        QTest::newRow("short text as it is") << u"Il soigne les animaux."_s << true << QSize(300, 40) << true;
        QTest::newRow("too long for the height") << longText << true << QSize(300, 120) << false;
        QTest::newRow("long word in a one-line label") << word << true << QSize(200, 20) << false;
        QTest::newRow("no wrap, too wide") << word << false << QSize(200, 40) << false;
        QTest::newRow("no wrap, fits") << u"BAC+2"_s << false << QSize(200, 40) << true;
    }
    void shown()
    {
        QFETCH(QString, text);
        QFETCH(bool, wrap);
        QFETCH(QSize, size);
        QFETCH(bool, whole);
        auto l = label(text, size, wrap);
        const QStringList lines = l->shownLines();
        QVERIFY(!lines.isEmpty());

        // No line runs past the label's edges.
        const QFontMetricsF metrics(l->font());
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= size.width() + 0.5, qPrintable(line));
        // The lines fit in the label's height.
        QVERIFY(lines.size() * metrics.height() <= size.height() + metrics.height());

        QString shown = joined(lines);
        if (whole) {
            QVERIFY(!shown.contains(Ellipsis));
            QCOMPARE(shown.remove(u' '), QString(text).remove(u' '));
        } else {
            // Cut with a sign: the shown text is the start of the text, then "…".
            QVERIFY2(lines.last().endsWith(Ellipsis), qPrintable(lines.last()));
            shown.chop(1);
            QVERIFY(QString(text).remove(u' ').startsWith(shown.remove(u' ')));
        }
        QCOMPARE(l->text(), text); // the label keeps the text as given
    }

    // Words that fit on a line are never broken; only a word longer than a line is.
    void wordsStayWhole()
    {
        const QString text = u"Il règle les cordes des pianos pour qu'ils jouent juste, change les pièces usées "
                             u"et répare les mécanismes."_s;
        auto l = label(text, QSize(180, 300), true);
        const QStringList words = text.split(u' ');
        QStringList shownWords;
        for (const QString& line : l->shownLines())
            shownWords += line.split(u' ', Qt::SkipEmptyParts);
        QCOMPARE(shownWords, words);
        QVERIFY(l->shownLines().size() > 2);
    }

    // Line breaks in the text stay line breaks.
    void lineBreaks()
    {
        auto l = label(u"Orvik2 Collège\n\nVersion 1.0"_s, QSize(300, 200), true);
        QCOMPARE(l->shownLines(), (QStringList { u"Orvik2 Collège"_s, QString(), u"Version 1.0"_s }));
    }

    // A side padding keeps the text off the label's border: a caption that would touch it goes
    // on two lines, and the border stays where it is.
    void sidePadding()
    {
        const QString caption = u"Secrétaire d'intendance"_s;
        QWidget screen;
        auto* l = new TextLabel(caption, &screen);
        l->setObjectName(u"EtiMT(1)"_s);
        l->setFont(orvik::font(u"MS Sans Serif"_s, 8.25));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        const int width = int(QFontMetricsF(l->font()).horizontalAdvance(caption)) + 2 * l->frameWidth() + 2;
        l->resize(width, 34);
        QCOMPARE(l->shownLines().size(), 1);
        QCOMPARE(textsAgainstBorders(&screen, 3), QStringList { u"EtiMT(1)"_s });

        l->setSidePadding(3);
        QCOMPARE(l->shownLines(), (QStringList { u"Secrétaire"_s, u"d'intendance"_s }));
        QCOMPARE(textsAgainstBorders(&screen, 3), QStringList());
        QCOMPARE(cutTexts(&screen), QStringList());
        QCOMPARE(l->frameRect(), l->rect());
    }

    // Centred on what it shows, a line's leading blanks stay in the text but do not push it
    // aside, on its own line or on the first line of a wrapped caption.
    void centreOnVisibleText_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        QTest::newRow("one line") << u"      1ere ANNEE DE CAP"_s << 200;
        QTest::newRow("wrapped") << u"  TERMINALE GENERALE"_s << 100;
        QTest::newRow("wrapped after a word") << u"    2eme ANNEE DE CAP"_s << 110;
    }
    void centreOnVisibleText()
    {
        QFETCH(QString, caption);
        QFETCH(int, width);
        TextLabel l(caption);
        l.setFont(orvik::font(u"Arial"_s, 8.25, true));
        l.setWordWrap(true);
        l.setAlignment(Qt::AlignCenter);
        l.setAutoFillBackground(true);
        l.resize(width, 36);
        QVERIFY(inkOffCentre(&l) > 4); // the blanks push the first line right

        l.setCentreOnVisibleText(true);
        QVERIFY2(inkOffCentre(&l) <= 2, qPrintable(QString::number(inkOffCentre(&l))));
        QCOMPARE(l.text(), caption);
        QCOMPARE(l.shownLines().size(), width < 150 ? 2 : 1);
    }

    // A label showing a picture or rich text is left to QLabel.
    void pictureAndRichText()
    {
        TextLabel l;
        l.setText(u"<b>gras</b>"_s);
        QVERIFY(l.shownLines().isEmpty());
        QPixmap p(4, 4);
        p.fill(Qt::red);
        l.setPixmap(p);
        QVERIFY(l.shownLines().isEmpty());
    }
};

QTEST_MAIN(TestTextLabel)
#include "test_textlabel.moc"
