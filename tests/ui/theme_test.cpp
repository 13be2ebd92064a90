/*
 * Measures how legible the main window and the weights window are, by taking pictures of labels,
 * buttons, the menu bar's extension button and table cells and comparing their colours pixel by
 * pixel. One data-driven test runs under a light palette, under a dark one, and with the palette
 * turned dark while the window is open. The palette belongs to the whole application, so it is
 * saved once and put back after each row.
 */
#include "grid_probe.h"
#include "program_fixture.h"
#include "ui/program/drawn_chevron_style.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <map>

namespace {

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(const QColor& colour)
{
    // Undoes the sRGB gamma of a channel given from 0 to 1, so that the weighted sum below adds up
    // light and not encoded values: 0.5 becomes about 0.21.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& one, const QColor& other)
{
    // Sorting the two luminances makes the argument order irrelevant and the ratio at least 1.
    // White against black gives 1.05 / 0.05 = 21; the added 0.05 keeps black from dividing by
    // zero.
    const double lighter = std::max(luminance(one), luminance(other));
    const double darker = std::min(luminance(one), luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

// The contrast of a text in a picture of the area it is drawn in: the commonest
// colour there is the background, the pixel furthest from it the text's own.
double textContrast(const QImage& picture, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            ++counts[picture.pixel(x, y)];
    const QColor background = std::max_element(counts.begin(), counts.end(), [](const auto& one, const auto& other) {
                                  return one.second < other.second;
                              })->first;
    // A picture of one colour gives 1, the contrast of a colour with itself, and so fails the
    // checks below: a text that is not drawn does not pass.
    double most = 1;
    for (const auto& [pixel, count] : counts)
        most = std::max(most, contrast(background, QColor(pixel)));
    return most;
}

// The area a widget's text takes, in the widget's own picture.
QRect textArea(const QWidget* widget, const QString& text)
{
    // Measured without the mnemonic's ampersand, which is not drawn. The cut to the widget's
    // rectangle keeps textContrast from reading pixels outside the picture.
    const QSize size = widget->fontMetrics().size(Qt::TextShowMnemonic, text);
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, widget->rect()) & widget->rect();
}

// A dark desktop theme's palette, with Breeze Dark's colours: light texts on dark faces.
QPalette darkPalette()
{
    const QColor face(49, 54, 59);
    const QColor field(35, 38, 41);
    const QColor text(239, 240, 241);
    QPalette palette(text, face, QColor(70, 76, 82), QColor(20, 22, 24), QColor(40, 44, 48), text, Qt::white, field,
                     face);
    palette.setColor(QPalette::ButtonText, text);
    return palette;
}

constexpr double kLeastContrast = 4.5;

}  // namespace

// The windows keep their colours, and so the contrast of every text, on a
// light and on a dark application palette.
class ThemeTest : public QObject {
    Q_OBJECT

private:
    QPalette applicationPalette_;

private slots:
    void initTestCase()
    {
        applicationPalette_ = QApplication::palette();
        QApplication::setStyle(new DrawnChevronStyle);
    }
    void cleanup() { QApplication::setPalette(applicationPalette_); }

    void everyTextKeepsItsContrast_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("changedWhileOpen");
        QTest::newRow("light") << QApplication::palette() << false;
        QTest::newRow("dark") << darkPalette() << false;
        QTest::newRow("dark while open") << darkPalette() << true;
    }

    void everyTextKeepsItsContrast()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, changedWhileOpen);
        // The first two rows build the windows under the palette. The third changes it once the
        // main window is shown, and handles pending events so that the change reaches the widgets
        // before their pictures are taken.
        if (!changedWhileOpen)
            QApplication::setPalette(palette);
        Program program;
        // Written after Program has moved to its own directory. Row 0 of the first grid gets four
        // set and four clear cells, so the colour checks below expect maroon at its first cell and
        // white in the cell beneath.
        Program::writeFile(sampleFileWithFirstRow({"1", "1", "1", "1", "-1", "-1", "-1", "-1"}));
        QVERIFY(program.start());
        if (changedWhileOpen) {
            QApplication::setPalette(palette);
            QCoreApplication::processEvents();
        }
        program.clickButton("Button5");

        for (QLabel* label : program.Form1.findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            const double measured = textContrast(label->grab().toImage(), label->rect());
            QVERIFY2(measured >= kLeastContrast,
                     qPrintable(label->objectName() + QStringLiteral(": %1").arg(measured)));
        }
        for (QPushButton* button : program.Form1.findChildren<QPushButton*>()) {
            const double measured = textContrast(button->grab().toImage(), textArea(button, button->text()));
            QVERIFY2(measured >= kLeastContrast,
                     qPrintable(button->objectName() + QStringLiteral(": %1").arg(measured)));
        }
        // The menu bar's extension button, shown on narrow screens.
        auto* chevron = program.Form1.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(chevron);
        // Given a size by hand, since the button may not be laid out on a screen where the whole
        // menu bar fits.
        chevron->resize(24, 24);
        QVERIFY(textContrast(chevron->grab().toImage(), chevron->rect()) >= kLeastContrast);
        QCOMPARE(shownColour(program.matrix(9), 0, 0), kWhite);
        QCOMPARE(shownColour(program.matrix(0), 0, 0), kMaroon);
        QCOMPARE(shownColour(program.matrix(0), 0, 1), kWhite);

        program.Form1.Button4->click();
        QVERIFY(QTest::qWaitForWindowExposed(&program.Form2));
        QTableView* weights = program.Form2.StringGrid1;
        const QRect firstCells(weights->visualRect(weights->model()->index(0, 0)).topLeft(), QSize(4 * 18, 14));
        QVERIFY(textContrast(weights->viewport()->grab().toImage(), firstCells) >= kLeastContrast);
    }
};

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
