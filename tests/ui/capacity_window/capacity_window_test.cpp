#include "bundled_samples.h"
#include "model/experiments/basin_table.h"
#include "named_child.h"
#include "network/sample_overlaps.h"
#include "program_fixture.h"
#include "ui/capacity_window/capacity_plot.h"
#include "ui/capacity_window/capacity_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

namespace {

CapacityWindow* openedCapacity(Program& program)
{
    program.windows()->show<CapacityWindow>();
    return program.windows()->made<CapacityWindow>();
}

void setBox(const CapacityWindow* window, const char* name, int value)
{
    namedChild<QSpinBox>(window, name)->setValue(value);
}

}  // namespace

class CapacityWindowTest : public QObject {
    Q_OBJECT

private slots:
    // As the command line's capacity --patterns 4 --trials 5 --noise 3 --seed 2 --update async.
    void measuresAsTheCommandLineDoes()
    {
        Program program;
        QVERIFY(program.start());
        CapacityWindow* window = openedCapacity(program);
        QCOMPARE(window->settings().maxPatterns, 20);
        QCOMPARE(window->settings().trials, 100);
        QCOMPARE(window->settings().flips, 6);
        setBox(window, "patternsBox", 4);
        setBox(window, "trialsBox", 5);
        setBox(window, "flipsBox", 3);
        setBox(window, "seedBox", 2);
        namedChild<QComboBox>(window, "updateBox")->setCurrentIndex(1);
        QSignalSpy finished(window, &CapacityWindow::finished);
        namedChild<QPushButton>(window, "startButton")->click();
        QVERIFY(window->running());
        QVERIFY(finished.wait(20000));
        QVERIFY(!window->running());
        QCOMPARE(namedChild<QProgressBar>(window, "progress")->value(), 4);
        QCOMPARE(namedChild<QLabel>(window, "status")->text(),
                 QStringLiteral("Готово: p до 4, 5 опытов, k = 3, зерно 2, асинхронное обновление."));

        hopfield::CapacitySettings settings;
        settings.maxPatterns = 4;
        settings.trials = 5;
        settings.flips = 3;
        settings.seed = 2;
        settings.update = hopfield::UpdateMode::Asynchronous;
        const std::vector<hopfield::CapacityRow> expected = *hopfield::measureCapacity(settings);
        const std::vector<hopfield::CapacityRow>& rows = namedChild<CapacityPlot>(window, "capacityPlot")->rows();
        QCOMPARE(rows.size(), expected.size());
        for (std::size_t p = 0; p < rows.size(); ++p) {
            QCOMPARE(rows[p].patterns, expected[p].patterns);
            QCOMPARE(rows[p].stable, expected[p].stable);
            QCOMPARE(rows[p].recalled, expected[p].recalled);
        }
        QCOMPARE(rows[0].stable, rows[0].stored);
        QVERIFY(namedChild<CapacityPlot>(window, "capacityPlot")
                    ->accessibleDescription()
                    .contains(QStringLiteral("1: 100.0 и ")));
    }

    // At the defaults 217 of the 2000 patterns stored at p = 20 are fixed
    // points, 10.85 %: 10.9, as hopfield64-cli capacity prints it, where
    // printf's nearest double gives 10.8. The copy is a table under what made it.
    void theCurveCopiesAsATableOfItsFiguresRoundedAsTheCommandLineRounds()
    {
        Program program;
        QVERIFY(program.start());
        CapacityWindow* window = openedCapacity(program);
        QSignalSpy finished(window, &CapacityWindow::finished);
        namedChild<QPushButton>(window, "startButton")->click();
        QVERIFY(finished.wait(20000));
        auto* plot = namedChild<CapacityPlot>(window, "capacityPlot");
        QCOMPARE(plot->rows().at(19).stable, 217);
        QCOMPARE(plot->rows().at(19).stored, 2000);
        plot->copy();
        const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2 + 1 + 20);
        QCOMPARE(lines.at(0),
                 QStringLiteral("# Ёмкость сети; опытов: 100; шум k: 6; обновление: синхронное; зерно "
                                "образцов и шума: 1; зерно порядка: 1"));
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("# Правило Хебба")), qPrintable(lines.at(1)));
        QCOMPARE(lines.at(2),
                 QStringLiteral("p\tустойчивы, %\tвспомнены, %\tвспомнены, 95 %: от\tвспомнены, 95 %: до"));
        QCOMPARE(lines.at(3 + 19), QStringLiteral("20\t10.9\t2.4\t1.8\t3.2"));
    }

    void aCancelStopsTheMeasuringAndTooLongAMeasuringIsRefused()
    {
        Program program;
        QVERIFY(program.start());
        CapacityWindow* window = openedCapacity(program);
        setBox(window, "patternsBox", 64);
        setBox(window, "trialsBox", hopfield::kMaxBasinTrials);
        namedChild<QPushButton>(window, "startButton")->click();
        QVERIFY(!window->running());
        QVERIFY(namedChild<QLabel>(window, "status")->text().startsWith(QStringLiteral("Слишком долго")));

        setBox(window, "trialsBox", 6000);
        QSignalSpy finished(window, &CapacityWindow::finished);
        namedChild<QPushButton>(window, "startButton")->click();
        QVERIFY(window->running());
        QVERIFY(!namedChild<QPushButton>(window, "startButton")->isEnabled());
        program.Form1.Button5->click();
        QCOMPARE(program.memory.stepCounter(), 1);
        namedChild<QPushButton>(window, "cancelButton")->click();
        QVERIFY(finished.wait(5000));
        QVERIFY(namedChild<QPushButton>(window, "startButton")->isEnabled()
                && !namedChild<QPushButton>(window, "cancelButton")->isEnabled());
        QVERIFY(namedChild<QLabel>(window, "status")->text().contains(QStringLiteral("отменено")));
        QVERIFY(namedChild<CapacityPlot>(window, "capacityPlot")->rows().empty());
    }

    void theOverlapsOfTheSamplesFollowTheirEdits()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        CapacityWindow* window = openedCapacity(program);
        const QAbstractItemModel* table = namedChild<QTableView>(window, "overlapTable")->model();
        const auto shows = [&](bool distances) {
            const hopfield::SampleOverlaps expected = hopfield::sampleOverlaps(program.memory.planes());
            for (int a = 0; a < hopfield::kSamplePlanes; ++a)
                for (int b = 0; b < hopfield::kSamplePlanes; ++b) {
                    const auto ia = static_cast<std::size_t>(a);
                    const auto ib = static_cast<std::size_t>(b);
                    const QString text = table->index(a, b).data().toString();
                    if (text != QString::number(distances ? expected.distance[ia][ib] : expected.overlap[ia][ib]))
                        return false;
                }
            return true;
        };
        QVERIFY(shows(false));
        QCOMPARE(table->index(0, 0).data().toString(), QStringLiteral("64"));
        namedChild<QComboBox>(window, "overlapKindBox")->setCurrentIndex(1);
        QVERIFY(shows(true));
        QCOMPARE(table->index(0, 0).data().toString(), QStringLiteral("0"));
        const QString before = table->index(0, 1).data().toString();
        const bool set = program.cell(0, 0, 0) == hopfield::kSet;
        program.click(program.matrix(0), 0, 0, set ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(table->index(0, 1).data().toString() != before);
        QVERIFY(shows(true));
    }
};

QTEST_MAIN(CapacityWindowTest)
#include "capacity_window_test.moc"
