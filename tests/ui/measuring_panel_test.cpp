/*
 * Gives a MeasuringPanel work that throws and checks that the panel returns to rest. The work
 * never reaches the point of returning its closing function, so the finished signal has to come
 * from the handling of the exception; the status text and both buttons are read after it.
 */
#include "ui/measuring_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <new>
#include <stdexcept>

// A measurement that throws ends like any other, with the reason shown and
// the commands back, rather than ending the program from its thread.
class MeasuringPanelTest : public QObject {
    Q_OBJECT

private slots:
    void aFailedMeasurementSaysWhyAndGivesTheCommandsBack_data()
    {
        QTest::addColumn<bool>("outOfMemory");
        QTest::addColumn<QString>("said");
        QTest::newRow("refused settings") << false << QStringLiteral("Измерение не удалось: N must be 16 to 1024.");
        // std::bad_alloc carries no message of the program's own, so the expected text is what()
        // as the standard library words it. Another library may word it differently.
        QTest::newRow("out of memory") << true << QStringLiteral("Измерение не удалось: std::bad_alloc.");
    }

    void aFailedMeasurementSaysWhyAndGivesTheCommandsBack()
    {
        QFETCH(bool, outOfMemory);
        QFETCH(QString, said);
        QWidget window;
        MeasuringPanel panel(&window, QStringLiteral("Измерить"), QStringLiteral("Прервать"), QStringLiteral("ход"));
        auto* row = new QHBoxLayout(&window);
        panel.addCommands(*row);
        // Listens before start(), so that even a measurement that fails at once is counted.
        QSignalSpy finished(&panel, &MeasuringPanel::finished);
        panel.start(10, QStringLiteral("Измеряю…"),
                    [&](const std::stop_token&, std::atomic<int>&) -> std::function<void()> {
                        if (outOfMemory)
                            throw std::bad_alloc();
                        throw std::invalid_argument("N must be 16 to 1024");
                    });
        QVERIFY(finished.wait(5000));
        QVERIFY(!panel.running());
        QCOMPARE(panel.status()->text(), said);
        QVERIFY(panel.startButton()->isEnabled());
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("cancelButton"))->isEnabled());
    }
};

QTEST_MAIN(MeasuringPanelTest)
#include "measuring_panel_test.moc"
