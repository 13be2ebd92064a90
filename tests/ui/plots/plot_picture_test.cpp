/*
 * Saves an energy plot as SVG and as PNG, reads the files back and compares them with the live
 * plot. Each test builds its own fixture, waits until the plot is on screen and writes the picture
 * into a temporary folder. The SVG is checked for its words through a small XML reader. The PNG is
 * checked by its size and by the pixels along its left edge, after which the copy shortcut must
 * put an image of that size on the clipboard.
 */
#include "ui/plots/plot_picture.h"
#include "ui/trace_window/energy_plot.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// A run that fell from -100 to -300 in two presses, on a plot that has the focus.
class Fixture {
public:
    Fixture()
    {
        plot.setPoints({{0, -100}, {1, -260}, {2, -300}});
        // This size fixes the image size the PNG test expects: 420 x 260 doubled is 840 x 520.
        plot.resize(420, 260);
        plot.show();
        plot.setFocus();
    }

    EnergyPlot plot;
};

struct SvgContent {
    QString title;
    QString description;
    // Qt writes a text item for each script, so "энергия E" is two.
    QStringList texts;
    bool wellFormed = false;
};

SvgContent readSvg(const QByteArray& bytes)
{
    SvgContent content;
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // readElementText() reads up to the closing tag, so the loop goes on behind the element.
        // Text items include their children, because by default a nested element would raise a
        // reader error.
        if (reader.name() == QLatin1String("title"))
            content.title = reader.readElementText();
        else if (reader.name() == QLatin1String("desc"))
            content.description = reader.readElementText();
        else if (reader.name() == QLatin1String("text"))
            content.texts << reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    // A parse error also makes atEnd() true and ends the loop, so only the error flag tells a
    // broken document from a complete one.
    content.wellFormed = !reader.hasError();
    return content;
}

}  // namespace

class PlotPictureTest : public QObject {
    Q_OBJECT

private slots:
    void anSvgHoldsTheLabelsAsTextAndTheFiguresAsItsDescription()
    {
        Fixture fixture;
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.plot));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("энергия.svg"));
        QCOMPARE(savePicture(fixture.plot.picture(), path, QStringLiteral("svg")), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const SvgContent svg = readSvg(file.readAll());
        QVERIFY(svg.wellFormed);
        QCOMPARE(svg.title, QStringLiteral("Энергия по нажатиям"));
        QCOMPARE(svg.description, fixture.plot.accessibleDescription());
        // -300 and -100 are the lowest and the highest energy of the fixture's run.
        for (const QString& label : {QStringLiteral("энергия"), QStringLiteral("нажатие"), QStringLiteral("рисунок"),
                                     QStringLiteral("-300"), QStringLiteral("-100")})
            QVERIFY2(svg.texts.contains(label), qPrintable(svg.texts.join('|')));
    }

    void aPngIsTheScreenPaintAtTwiceTheSizeWithoutTheFocusFrame()
    {
        Fixture fixture;
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.plot));
        // Without the focus the screen would show no frame, and its absence from the picture would
        // prove nothing.
        QVERIFY(fixture.plot.hasFocus());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("энергия.png"));
        QCOMPARE(savePicture(fixture.plot.picture(), path, QStringLiteral("png")), QString());
        QImage saved(path, "PNG");
        QCOMPARE(saved.size(), QSize(840, 520));
        // The screen shows the dotted frame of the focus along the left edge; the picture is plain paper there.
        const auto inkAtTheLeftEdge = [](const QImage& image, int scale) {
            // Scale 1 reads column 1, rows 10 to 249; scale 2 reads column 2, rows 20 to 499,
            // which is the same strip of the plot.
            int ink = 0;
            for (int y = 10 * scale; y < 250 * scale; ++y)
                ink += image.pixelColor(scale, y) != QColor(Qt::white);
            return ink;
        };
        // The grab must show ink first, which proves that the strip really crosses the frame.
        QVERIFY(inkAtTheLeftEdge(fixture.plot.grab().toImage(), 1) > 0);
        QCOMPARE(inkAtTheLeftEdge(saved, 2), 0);

        QTest::keyClick(&fixture.plot, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied && copied->hasImage());
        QCOMPARE(qvariant_cast<QImage>(copied->imageData()).size(), QSize(840, 520));
        QCOMPARE(copied->text(), fixture.plot.accessibleDescription());
    }
};

QTEST_MAIN(PlotPictureTest)
#include "plot_picture_test.moc"
