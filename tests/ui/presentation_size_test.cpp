#include "files/program_settings.h"
#include "program_fixture.h"
#include "ui/capacity_window/capacity_window.h"
#include "ui/memory_test/memory_test_window.h"
#include "ui/presentation_size.h"
#include "ui/stored_settings.h"
#include "ui/weights_window/colour_scale_legend.h"

#include <QFontInfo>
#include <QLayout>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <cmath>
#include <map>

namespace {

// What one part of a window measures.
struct Part {
    QString name;
    int fontPixels = 0;
    QSize minimum;
    QMargins margins;
    int spacing = 0;
};

int scaled(int length, int percent) { return static_cast<int>(std::lround(length * percent / 100.0)); }

bool near(int shown, int length, int percent) { return std::abs(shown - scaled(length, percent)) <= 1; }

QString nameOf(const QObject* part)
{
    const QString name
        = QStringLiteral("%1 %2").arg(QLatin1String(part->metaObject()->className()), part->objectName());
    return part->parent() ? nameOf(part->parent()) + QStringLiteral(" / ") + name : name;
}

// A menu of a menu bar, not the one for the titles a narrow bar has no room for, which it makes when it first needs it.
bool isMenu(const QWidget* widget)
{
    const auto* menu = qobject_cast<const QMenu*>(widget);
    return menu && !menu->title().isEmpty();
}

// The main window, the weights window with its colour key, the memory test and the capacity window.
QList<QWidget*> openWindows(Program& program)
{
    program.Form2.showWeights();
    program.Form2.heatmapAction->trigger();
    return {&program.Form1, &program.Form2, program.windows()->show<MemoryTestWindow>(),
            program.windows()->show<CapacityWindow>()};
}

// Every part of the windows, in the order they were made, each page of a
// tab shown once, as a page takes its window's font when shown.
QList<Part> measure(const QList<QWidget*>& windows)
{
    // High enough for the tables of the memory test and the capacity window
    // to stand below their plots at every size, where their parts are as
    // they were made.
    for (QWidget* window : windows)
        if (qobject_cast<MemoryTestWindow*>(window) || qobject_cast<CapacityWindow*>(window))
            window->resize(window->width(), 4000);
    QApplication::processEvents();
    for (QWidget* window : windows)
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            const int shown = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                // A page shown is laid out, and its table may move below its plots.
                QApplication::processEvents();
            }
            tabs->setCurrentIndex(shown);
        }
    QList<Part> parts;
    for (QWidget* window : windows) {
        for (QWidget* widget : window->findChildren<QWidget*>())
            if (widget->window() == window || isMenu(widget))
                parts.append({nameOf(widget), QFontInfo(widget->font()).pixelSize(), widget->minimumSize(), {}, 0});
        // A status bar makes its layout anew as it pleases, with the style's few pixels between its two labels.
        for (QLayout* layout : window->findChildren<QLayout*>())
            if (!qobject_cast<QStatusBar*>(layout->parentWidget()))
                parts.append({nameOf(layout), 0, QSize(0, 0), layout->contentsMargins(), layout->spacing()});
    }
    return parts;
}

// The parts whose font, minimum size, margins or spacing are not those of
// the windows' own size at the percent given.
QStringList unscaled(const QList<Part>& own, const QList<Part>& shown, int percent)
{
    if (own.size() != shown.size())
        return {QStringLiteral("%1 parts against %2").arg(shown.size()).arg(own.size())};
    // Parts of one name are told apart by the order they were made in.
    QHash<QString, QList<Part>> madeByName;
    for (const Part& part : own)
        madeByName[part.name].append(part);
    QStringList found;
    for (const Part& part : shown) {
        if (madeByName[part.name].isEmpty()) {
            found << part.name + QStringLiteral(": new");
            continue;
        }
        const Part made = madeByName[part.name].takeFirst();
        if (!near(part.fontPixels, made.fontPixels, percent))
            found << QStringLiteral("%1: font %2 px, made %3").arg(part.name).arg(part.fontPixels).arg(made.fontPixels);
        if (!near(part.minimum.width(), made.minimum.width(), percent)
            || !near(part.minimum.height(), made.minimum.height(), percent))
            found << QStringLiteral("%1: minimum %2 x %3")
                         .arg(part.name)
                         .arg(part.minimum.width())
                         .arg(part.minimum.height());
        if (!near(part.margins.left(), made.margins.left(), percent)
            || !near(part.margins.top(), made.margins.top(), percent)
            || !near(part.margins.bottom(), made.margins.bottom(), percent)
            || (made.spacing >= 0 && !near(part.spacing, made.spacing, percent)))
            found << QStringLiteral("%1: margins %2, spacing %3")
                         .arg(part.name)
                         .arg(part.margins.left())
                         .arg(part.spacing);
    }
    return found;
}

}  // namespace

// Between the steps of the presentation size, where rounding shows: every
// window grows as a whole, and nothing in it stays at its own pixels,
// whether the size is chosen while the windows are open or kept from the
// last run and the windows made at it.
class PresentationSizeTest : public QObject {
    Q_OBJECT

private slots:
    void everyPartOfEveryWindowGrowsByTheSameFactor_data()
    {
        QTest::addColumn<int>("percent");
        for (const int percent : {125, 175, 250})
            QTest::addRow("%d %%", percent) << percent;
    }

    void everyPartOfEveryWindowGrowsByTheSameFactor()
    {
        QFETCH(int, percent);
        QList<Part> own;
        {
            Program program;
            QVERIFY(program.start());
            const QList<QWidget*> windows = openWindows(program);
            own = measure(windows);
            program.Form1.findChild<PresentationSize*>()->setPercent(percent);
            const QStringList left = unscaled(own, measure(windows), percent);
            QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("chosen: ") + left.join(QStringLiteral("; "))));
        }
        // The window reads the kept size as it is made, from settings of the test's own.
        const QByteArray testSettings = qgetenv("XDG_CONFIG_HOME");
        QTemporaryDir settings;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
        changeStoredSettings(
            [percent](hopfield::SettingsValues& values) { hopfield::setSavedPresentationSize(values, percent); });
        Program program;
        qputenv("XDG_CONFIG_HOME", testSettings);
        QVERIFY(program.start());
        const QStringList left = unscaled(own, measure(openWindows(program)), percent);
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("kept: ") + left.join(QStringLiteral("; "))));
    }

    // Neighbouring grids stay a grid line apart, neither overlapping nor leaving a gap.
    void theSampleGridsStayEdgeToEdge()
    {
        Program program;
        QVERIFY(program.start());
        auto* presentation = program.Form1.findChild<PresentationSize*>();
        for (const int percent : {125, 150, 175, 250}) {
            presentation->setPercent(percent);
            for (int plane = 1; plane < hopfield::kSamplePlanes; ++plane) {
                const QRect left = program.matrix(plane - 1)->geometry();
                const QRect right = program.matrix(plane)->geometry();
                QCOMPARE(right.left(), left.right() + 1);
            }
        }
    }

    // The colour key keeps its room under the grid whichever view was shown when the size changed.
    void theWeightsKeyGrowsWithTheGrid()
    {
        Program program;
        QVERIFY(program.start());
        program.Form2.showWeights();
        const QRect ownKey = program.Form2.legend->geometry();
        program.Form1.findChild<PresentationSize*>()->setPercent(150);
        program.Form2.heatmapAction->trigger();
        const QRect key = program.Form2.legend->geometry();
        QCOMPARE(key.height(), scaled(ownKey.height(), 150));
        // The heatmap takes the window's room, its key under the grid and inside the client.
        QVERIFY(key.top() > program.Form2.StringGrid1->geometry().bottom());
        QVERIFY(program.Form2.widget()->height() > key.bottom());
        program.Form2.numbersAction->trigger();
        QCOMPARE(program.Form2.widget()->minimumHeight(), program.Form2.StringGrid1->height());
    }

    // The weights window fills the screen's work area at every size, and after a change of size.
    void theWeightsWindowGoesOnFillingItsScreen()
    {
        Program program;
        QVERIFY(program.start());
        program.Form2.showWeights();
        QVERIFY(QTest::qWaitForWindowExposed(&program.Form2));
        const QRect filled = program.Form2.geometry();
        auto* presentation = program.Form1.findChild<PresentationSize*>();
        for (const int percent : {150, 100, 300, 125}) {
            presentation->setPercent(percent);
            QApplication::processEvents();
            QCOMPARE(program.Form2.geometry(), filled);
        }
    }
};

QTEST_MAIN(PresentationSizeTest)
#include "presentation_size_test.moc"
