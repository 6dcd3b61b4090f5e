#include <QtTest>
class TestDamagedFiles : public QObject { Q_OBJECT private slots: void none() {} };
QTEST_MAIN(TestDamagedFiles)
#include "test_damaged_files.moc"
