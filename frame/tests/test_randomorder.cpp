// The random order by two-digit codes: the exercises' draws, their refusals, and an end
// under any generator.
#include "fakeplatform.h"
#include "qtplatform.h"
#include "randomorder.h"

#include <QtTest>

using namespace orvik;

namespace {

// The draw in [0, 1) that gives item k out of n.
double drawFor(int k, int n) { return (k + 0.5) / n; }

QList<double> drawsFor(std::initializer_list<int> items, int n)
{
    QList<double> draws;
    for (int k : items)
        draws << drawFor(k, n);
    return draws;
}

// Checks the order the way the exercises use it: `count` codes of n items, each one not
// found in the text before it, so no item comes twice.
void checkOrder(const QString& text, int n, int count)
{
    QCOMPARE(text.size(), 2 * count);
    for (int i = 0; i < count; ++i) {
        const QString code = text.mid(2 * i, 2);
        bool ok = false;
        const int item = code.toInt(&ok);
        QVERIFY2(ok && item >= 0 && item < n, qPrintable(text));
        QVERIFY2(!text.left(2 * i).contains(code), qPrintable(text));
    }
}

} // namespace

class TestRandomOrder : public QObject {
    Q_OBJECT
private slots:
    // Scripted draws against the orders the exercises must get.
    void scriptedDraws_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("reseeds");
        // Fasmir: five personas, the second draw of "02" refused.
        QTest::newRow("five personas") << 5 << 5 << drawsFor({ 2, 2, 0, 4, 1, 3 }, 5) << "0200040103" << 6;
        // Brisan: the ten rows, every refused draw drawn again.
        QTest::newRow("ten jobs")
            << 10 << 10 << drawsFor({ 9, 9, 0, 9, 0, 5, 1, 2, 3, 4, 6, 6, 7, 8 }, 10) << "09000501020304060708" << 14;
        // Dorvelle: with "1203" drawn, "20" straddles two codes and is refused; "23" is taken.
        QTest::newRow("straddling code refused") << 28 << 3 << drawsFor({ 12, 3, 20, 23 }, 28) << "120323" << 4;
        // A draw of exactly 1 (which no real generator gives) still names an item.
        QTest::newRow("draw of 1 clamped") << 5 << 2 << QList<double> { 1.0, 0.0 } << "0400" << 2;
    }
    void scriptedDraws()
    {
        QFETCH(int, n);
        QFETCH(int, count);
        QFETCH(QList<double>, draws);
        QFETCH(QString, order);
        QFETCH(int, reseeds);
        FakePlatform fake;
        fake.draws = draws;
        const RandomOrder drawn = RandomOrder::draw(fake, n, count);
        QCOMPARE(drawn.text(), order);
        // Reseeded before every draw, refused ones included.
        QCOMPARE(fake.logged(QStringLiteral("randomize")).size(), reseeds);
        QCOMPARE(fake.log.size(), reseeds);
    }

    // Whatever the generator gives, the draw ends with every code it needs, none refused:
    // the three exercises' sizes under generators stuck on one value or on taken codes.
    void endsUnderAnyGenerator_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<double>>("draws");
        for (const auto& [n, count] : { std::pair { 5, 5 }, { 10, 10 }, { 28, 15 } }) {
            const QByteArray size = QByteArray::number(count) + " of " + QByteArray::number(n);
            QTest::newRow(size + ", always 0") << n << count << QList<double>();
            QTest::newRow(size + ", always near 1") << n << count << QList<double>(20000, 0.9999);
            QTest::newRow(size + ", first item again and again")
                << n << count << (QList<double> { 0.5 } + QList<double>(20000, drawFor(n / 2, n)));
        }
    }
    void endsUnderAnyGenerator()
    {
        QFETCH(int, n);
        QFETCH(int, count);
        QFETCH(QList<double>, draws);
        FakePlatform fake;
        fake.draws = draws;
        const RandomOrder drawn = RandomOrder::draw(fake, n, count);
        checkOrder(drawn.text(), n, count);
        QCOMPARE(drawn.size(), count);
    }

    // A generator that never gives a free code: the smallest free code is taken.
    void fallbackTakesSmallestFreeCode()
    {
        FakePlatform fake;
        fake.draws = QList<double>(RandomOrder::MaxRefusals + 2, drawFor(3, 5));
        const RandomOrder drawn = RandomOrder::draw(fake, 5, 2);
        QCOMPARE(drawn.text(), QStringLiteral("0300"));
        QCOMPARE(fake.logged(QStringLiteral("randomize")).size(), RandomOrder::MaxRefusals + 2);
    }

    // On the fake generator, stuck on 0 once its script runs out, the longest draw of the suite
    // still ends, and a draw that could never end stops at once with DrawNeverEnds.
    void fakeStopsADrawThatNeverEnds()
    {
        FakePlatform fake;
        const RandomOrder drawn = RandomOrder::draw(fake, 100, 100); // each code after 1,001 draws
        checkOrder(drawn.text(), 100, drawn.size());
        QVERIFY(drawn.size() > 50);
        QVERIFY(fake.log.size() > 50 * RandomOrder::MaxRefusals);
        QVERIFY_THROWS_EXCEPTION(DrawNeverEnds, for (;;) {
            fake.randomize();
            fake.random();
        });
    }

    // More codes asked than items exist: every item once, and an end.
    void moreThanTheItems()
    {
        FakePlatform fake;
        QCOMPARE(RandomOrder::draw(fake, 3, 5).text(), QStringLiteral("000102"));
        QVERIFY(RandomOrder::draw(fake, 0, 5).isEmpty());
    }

    // Moving along the order.
    void currentAndMovingOn()
    {
        RandomOrder order(QStringLiteral("030100"));
        QCOMPARE(order.size(), 3);
        QCOMPARE(order.current(), 3);
        order.dropCurrent();
        QCOMPARE(order.current(), 1);
        order.dropCurrent();
        QCOMPARE(order.current(), 0);
        order.dropCurrent();
        QVERIFY(order.isEmpty());
        QCOMPARE(order.current(), -1);
    }

    // The real generator: reseeds within one millisecond do not draw the same value each
    // time, so a refused code is soon drawn differently; the exercises' draws come out whole.
    void realGenerator()
    {
        QtPlatform platform;
        QSet<double> values;
        for (int i = 0; i < 50; ++i) {
            platform.randomize();
            values.insert(platform.random());
        }
        QVERIFY(values.size() > 40);
        for (int run = 0; run < 50; ++run) {
            checkOrder(RandomOrder::draw(platform, 28, 15).text(), 28, 15);
            checkOrder(RandomOrder::draw(platform, 10, 10).text(), 10, 10);
        }
    }
};

QTEST_MAIN(TestRandomOrder)
#include "test_randomorder.moc"
