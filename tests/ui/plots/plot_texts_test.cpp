#include "ui/memory_test/census_bars.h"
#include "ui/presentation_size.h"
#include "ui/trace_window/distance_bars.h"
#include "ui/trace_window/energy_plot.h"
#include "ui/trace_window/overlap_plot.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextItem>

#include <functional>

namespace {

// A text as a plot drew it: where its glyphs' ink stands, and the part of
// it the painter's clip let through.
struct DrawnText {
    QString text;
    QRectF ink;
    QRectF shown;
};

// Paints nothing and keeps every text with its place, the way a screen shows it.
class TextRecorder : public QPaintEngine {
public:
    TextRecorder()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    Type type() const override { return User; }

    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        const QRectF ink = QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(origin);
        texts.append({item.text(), ink, painter()->hasClipping() ? ink & painter()->clipBoundingRect() : ink});
    }

    QList<DrawnText> texts;
};

class TextDevice : public QPaintDevice {
public:
    explicit TextDevice(const QSize& size)
        : size_(size)
    {
    }

    QPaintEngine* paintEngine() const override { return &engine_; }
    const QList<DrawnText>& texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 96;
        }
    }

private:
    QSize size_;
    mutable TextRecorder engine_;
};

std::deque<hopfield::RunPoint> aRun()
{
    std::deque<hopfield::RunPoint> points;
    const double energies[] = {-1356, -2316, -2396, -2396};
    for (int press = 0; press < 4; ++press) {
        hopfield::RunPoint point{press, energies[press]};
        point.overlaps = {0.75 + press * 0.05, -0.25, 0.1, -0.5, 0.3, 0.2, -0.1, 0.05};
        points.push_back(point);
    }
    return points;
}

using MakePlot = std::function<PlotWidget*(QWidget*)>;

}  // namespace

Q_DECLARE_METATYPE(MakePlot)

// Every text a plot draws, its tick labels, titles, legend and captions,
// stands whole, clear of the others and inside the plot, at the sizes the
// classrooms' screens give it and at any presentation size.
class PlotTextsTest : public QObject {
    Q_OBJECT

private slots:
    // The sizes chosen are kept in settings of the test's own.
    void initTestCase()
    {
        QVERIFY(settings_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_.path()));
    }

    void theTextsStandWholeApartAndInside_data()
    {
        QTest::addColumn<MakePlot>("make");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("percent");
        // Texts that must be drawn whole, though they may break between words.
        QTest::addColumn<QStringList>("words");
        const MakePlot energy = [](QWidget* parent) {
            auto* plot = new EnergyPlot(parent);
            plot->setPoints(aRun());
            return plot;
        };
        const MakePlot distances = [](QWidget* parent) {
            auto* plot = new DistanceBars(parent);
            plot->setDistances({0, 25, 30, 42, 22, 34, 29, 26}, {});
            return plot;
        };
        const MakePlot overlaps = [](QWidget* parent) {
            auto* plot = new OverlapPlot(parent);
            plot->setPoints(aRun());
            return plot;
        };
        const MakePlot census = [](QWidget* parent) { return new CensusBars(parent); };
        // The trace window's plots as 1024 x 768 shows them.
        for (const int percent : {100, 200, 300}) {
            const QByteArray at = QByteArray::number(percent) + " %";
            QTest::newRow("energy " + at)
                << energy << QSize(225, 230) << percent << QStringList{"рисунок", "нажатие", "энергия E"};
            QTest::newRow("distances " + at)
                << distances << QSize(225, 230) << percent << QStringList{"образец 8", "клеток не совпадает, из 64"};
            QTest::newRow("overlaps " + at)
                << overlaps << QSize(450, 230) << percent << QStringList{"перекрытие m", "предсказание"};
            QTest::newRow("census " + at)
                << census << QSize(420, 260) << percent << QStringList{"Нажмите «Проверить»", "доля опытов образца 1"};
        }
        // The distance bars as the trace window's picture has them, the
        // caption a pixel narrower than the paper.
        // As low as the trace window lets them be; the names stay apart.
        QTest::newRow("distances, low, 100 %") << distances << QSize(220, 130) << 100 << QStringList{"образец 8"};
        QTest::newRow("distances, low, 150 %") << distances << QSize(220, 130) << 150 << QStringList{"образец 8"};
        for (const int percent : {100, 300})
            QTest::newRow(QByteArray("distances, wide, ") + QByteArray::number(percent) + " %")
                << distances << QSize(293, 244) << percent << QStringList{"клеток не совпадает, из 64"};
    }

    void theTextsStandWholeApartAndInside()
    {
        QFETCH(MakePlot, make);
        QFETCH(QSize, size);
        QFETCH(int, percent);
        QFETCH(QStringList, words);
        QWidget window;
        PlotWidget* plot = make(&window);
        PresentationSize presentation;
        presentation.follow(&window);
        presentation.setPercent(percent);
        plot->resize(size * percent / 100);
        const Picture picture = plot->picture();
        TextDevice device(picture.size);
        {
            QPainter painter(&device);
            picture.paint(painter);
        }
        const QRectF paper(QPointF(0, 0), picture.size);
        // Antialiasing may blur an edge by a pixel.
        const auto core = [](const QRectF& ink) { return ink.adjusted(1, 1, -1, -1); };
        const QList<DrawnText>& texts = device.texts();
        QString drawn;
        for (const DrawnText& text : texts)
            drawn += text.text;
        drawn.remove(QLatin1Char(' '));
        for (QString word : words)
            QVERIFY2(drawn.contains(word.remove(QLatin1Char(' '))), qPrintable(word + " is not drawn whole"));
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const DrawnText& text = texts[i];
            QVERIFY2(text.shown.contains(core(text.ink)), qPrintable(text.text + " is cut"));
            QVERIFY2(paper.contains(core(text.ink)), qPrintable(text.text + " leaves the plot"));
            for (qsizetype j = 0; j < i; ++j)
                QVERIFY2(!core(text.ink).intersects(core(texts[j].ink)),
                         qPrintable(text.text + " runs into " + texts[j].text));
        }
    }

private:
    QTemporaryDir settings_;
};

QTEST_MAIN(PlotTextsTest)
#include "plot_texts_test.moc"
