#include "ui/main_window/Unit1.h"

#include "ui/cell_colours.h"
#include "ui/companion_windows.h"
#include "ui/layout_font.h"
#include "ui/light_palette.h"
#include "ui/main_window/grid_names.h"
#include "ui/main_window/main_menu.h"
#include "ui/main_window/pattern_grid.h"
#include "ui/main_window/pattern_grid_accessible.h"
#include "ui/main_window/run_lines.h"
#include "ui/screen_fit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

constexpr int kSampleGridTop = 30;
constexpr int kInputGridLeft = 91;
constexpr int kInputGridTop = 160;

QLabel* makeLabel(QWidget* client, const char* name, const QString& text, QPoint place, const QFont& font,
                  const QColor& colour)
{
    auto* label = new QLabel(text, client);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->move(place);
    label->adjustSize();
    return label;
}

QPushButton* makeButton(QWidget* client, const char* name, const QString& caption, QPoint place)
{
    auto* button = new QPushButton(caption, client);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(QRect(place, QSize(105, 25)));
    return button;
}

void setLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

}  // namespace

TForm1::TForm1(hopfield::AssociativeMemory& memory, QWidget* parent)
    : MenuScrollArea(parent)
    , memory_(memory)
    , reporter_([this](const QString& text) { showStandardErrorReport(this, text); })
{
    // Screen readers see every pattern grid as a table; the factory is installed with the first form.
    [[maybe_unused]] static const bool readable = (QAccessible::installFactory(&PatternGridAccessible::create), true);
    setWindowTitle(QStringLiteral("Form1"));
    setPalette(lightPalette());
    setFrameShape(QFrame::NoFrame);
    // The window scrolls, but the focus belongs to its controls.
    setFocusPolicy(Qt::NoFocus);
    setFont(layoutFont(11));
    move(277, 213);
    createComponents();
    FormCreate();
    companions_ = new CompanionWindows(memory_, changes_, *this);
    auto* menu = new MainMenu(*this, {Button1, Button2, Button3, Button4, Button5, Button6}, *companions_, memory_);
    connect(menu, &MainMenu::inputRedrawn, this, &TForm1::inputRedrawn);
    // The client area keeps its size under the menu bar.
    resize(kClientWidth, kClientHeight + menuBarHeight());
    // On a screen too small for the layout, the control that takes the focus
    // scrolls into view, the first one too when the window opens.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && widget()->isAncestorOf(now))
            ensureWidgetVisible(now);
    });
}

void TForm1::createComponents()
{
    auto* client = new QWidget;
    client->setMinimumSize(kClientWidth, kClientHeight);

    Label1 = makeLabel(client, "Label1", tr("Образцы:"), {344, 0}, layoutFont(24), kMaroon);
    Button1 = makeButton(client, "Button1", tr("Сохранить в файл"), {736, 32});
    Button2 = makeButton(client, "Button2", tr("Прочитать с файла"), {736, 64});
    Button3 = makeButton(client, "Button3", tr("Обучить сеть"), {736, 96});
    Button4 = makeButton(client, "Button4", tr("Показать веса"), {736, 128});
    Label2 = makeLabel(client, "Label2", tr("Введите символ"), {40, 128}, layoutFont(24), kMaroon);
    Button5 = makeButton(client, "Button5", tr("Распознать"), {81, 264});
    StringGrid1 = new PatternGrid(client);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    describeResultGrid(StringGrid1);
    StringGrid1->move(278, 162);
    Button6 = makeButton(client, "Button6", tr("Очистить"), {80, 320});
    Label3 = makeLabel(client, "Label3", QStringLiteral("=>"), {224, 192}, layoutFont(29, true),
                       palette().color(QPalette::WindowText));
    Label4 = makeLabel(client, "Label4", QString(), {312, 272}, layoutFont(24), kMaroon);
    Label5 = makeLabel(client, "Label5", stepLine(memory_), {216, 264}, layoutFont(19), Qt::black);

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);

    setWidget(client);
    setWidgetResizable(true);
}

// The grids join the window after the form's own components, so they follow them in the tab order.
void TForm1::FormCreate()
{
    for (int plane = 0; plane < hopfield::kSamplePlanes; ++plane)
        SetupMatrix(plane, PatternGrid::kOuterSize * plane, kSampleGridTop);
    SetupMatrix(hopfield::kStatePlane, kInputGridLeft, kInputGridTop);
}

void TForm1::SetupMatrix(int plane, int left, int top)
{
    auto* grid = new PatternGrid(widget());
    grid->setObjectName(QStringLiteral("Matrix%1").arg(plane));
    describePatternGrid(grid, plane);
    grid->move(left, top);
    connect(grid, &PatternGrid::cellSelected, this,
            [this, plane](int column, int row) { MatrixSelectCell(plane, column, row); });
    grids_[plane] = grid;
}

void TForm1::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        keepOnScreen(this, kLayoutFrame);
    MenuScrollArea::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

// The wheel belongs to the focused grid wherever the pointer is; what no grid
// takes scrolls the window.
bool TForm1::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        auto* grid = qobject_cast<PatternGrid*>(focusWidget());
        if (grid && grid->hasFocus())
            return QCoreApplication::sendEvent(grid, event);
    }
    return MenuScrollArea::viewportEvent(event);
}

void TForm1::FormShow()
{
    runReporting([this] {
        memory_.loadSamplesAndTrain(hopfield::kSampleFileName);
        paintSampleGrids();
        emit changes_.trained();
    });
}

void TForm1::MatrixSelectCell(int plane, int column, int row)
{
    const bool set = !(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier);
    if (plane == hopfield::kStatePlane)
        memory_.drawInputCell(column, row, set);
    else
        memory_.editSampleCell(plane, column, row, set);
    grids_[plane]->setCell(column, row, memory_.planes().cell(plane, column, row));
    if (plane == hopfield::kStatePlane)
        emit changes_.inputDrawn(QString());
    else
        emit changes_.samplesChanged();
}

void TForm1::Button1Click()
{
    runReporting([this] { memory_.saveSamples(hopfield::kSampleFileName); });
}

void TForm1::Button2Click()
{
    runReporting([this] {
        memory_.loadSamples(hopfield::kSampleFileName);
        paintSampleGrids();
        emit changes_.samplesChanged();
    });
}

void TForm1::Button3Click()
{
    memory_.train();
    emit changes_.trained();
}

void TForm1::Button4Click() { companions_->showWeights(); }

void TForm1::Button5Click()
{
    const hopfield::Press press = memory_.press();
    showRunLines();
    if (press.resultPictureChanged)
        StringGrid1->setPicture(memory_.resultPicture());
    emit changes_.pressed(press.branch);
}

void TForm1::Button6Click()
{
    memory_.reset();
    grids_[hopfield::kStatePlane]->setPicture(memory_.inputPicture());
    StringGrid1->setPicture(memory_.resultPicture());
    showRunLines();
    emit changes_.reset();
}

void TForm1::inputRedrawn(const QString& note)
{
    // A cell never drawn since the start keeps the grid's own white.
    for (int column = 0; column < hopfield::kSide; ++column)
        for (int row = 0; row < hopfield::kSide; ++row)
            if (const std::int32_t value = memory_.inputPicture()[column][row])
                grids_[hopfield::kStatePlane]->setCell(column, row, value);
    emit changes_.inputDrawn(note);
}

void TForm1::setWeightsWindow(TForm2* weightsWindow) { companions_->setWeightsWindow(weightsWindow); }

void TForm1::paintSampleGrids()
{
    for (int plane = 0; plane < hopfield::kSamplePlanes; ++plane)
        grids_[plane]->setPicture(memory_.sample(plane));
}

void TForm1::showRunLines()
{
    setLabelText(Label4, resultLine(memory_));
    setLabelText(Label5, stepLine(memory_));
}

template<typename Operation>
void TForm1::runReporting(Operation operation)
{
    try {
        operation();
    } catch (const std::exception& error) {
        report(error);
    }
}

void TForm1::report(const std::exception& error) { reporter_(reportOf(error)); }
