#include "ui/main_window/Unit1.h"

#include "ui/cell_colours.h"
#include "ui/companion_windows.h"
#include "ui/layout_font.h"
#include "ui/light_palette.h"
#include "ui/main_window/edit_history.h"
#include "ui/main_window/grid_names.h"
#include "ui/main_window/main_menu.h"
#include "ui/main_window/pattern_grid.h"
#include "ui/main_window/pattern_grid_accessible.h"
#include "ui/main_window/run_lines.h"
#include "ui/main_window/status_line.h"
#include "ui/screen_fit.h"

#include <QApplication>
#include <QFile>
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

QPushButton* makeButton(QWidget* client, const char* name, const QString& caption, QPoint place, const QString& toolTip)
{
    auto* button = new QPushButton(caption, client);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(QRect(place, QSize(105, 25)));
    button->setToolTip(toolTip);
    return button;
}

// A note of the trace as the first word of a sentence.
QString capitalised(const QString& note) { return note.left(1).toUpper() + note.mid(1); }

void setLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

}  // namespace

TForm1::TForm1(hopfield::AssociativeMemory& memory, hopfield::SampleFolder samples, QWidget* parent)
    : MenuScrollArea(parent)
    , memory_(memory)
    , samples_(std::move(samples))
    , history_(new EditHistory(memory, this))
    , reporter_([this](const ErrorReport& report) { showStandardErrorReport(this, report); })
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
    createStatusLine();
    companions_ = new CompanionWindows(memory_, changes_, *this);
    companions_->setAreasToKeepClear([this] { return areasToKeepClear(); });
    auto* menu
        = new MainMenu(*this, {Button1, Button2, Button3, Button4, Button5, Button6}, *companions_, memory_, *history_);
    connect(menu, &MainMenu::inputRedrawn, this, &TForm1::inputRedrawn);
    connect(menu, &MainMenu::sampleTaken, &changes_, &MemoryNotifier::sampleTaken);
    connect(menu, &MainMenu::openSamplesChosen, this, &TForm1::openSamples);
    connect(menu, &MainMenu::saveSamplesAsChosen, this, &TForm1::saveSamplesAs);
    connect(history_, &EditHistory::samplesRestored, this, &TForm1::samplesRestored);
    connect(history_, &EditHistory::drawingRestored, this, &TForm1::drawingRestored);
    // A load at start-up is followed by a training.
    connect(&changes_, &MemoryNotifier::samplesChanged, menu, &MainMenu::showSamplePictures);
    connect(&changes_, &MemoryNotifier::trained, menu, &MainMenu::showSamplePictures);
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
    Button1 = makeButton(client, "Button1", tr("Сохранить в файл"), {736, 32},
                         tr("Записать восемь образцов в ss.txt (Ctrl+S)"));
    Button2 = makeButton(client, "Button2", tr("Прочитать с файла"), {736, 64},
                         tr("Заменить образцы записанными в ss.txt; отмена — Ctrl+Z (Ctrl+O)"));
    Button3 = makeButton(client, "Button3", tr("Обучить сеть"), {736, 96},
                         tr("Обучить сеть на восьми образцах по правилу Хебба (Ctrl+T)"));
    Button4 = makeButton(client, "Button4", tr("Показать веса"), {736, 128},
                         tr("Открыть окно с весами обученной сети (Ctrl+M)"));
    Label2 = makeLabel(client, "Label2", tr("Введите символ"), {40, 128}, layoutFont(24), kMaroon);
    Button5 = makeButton(client, "Button5", tr("Распознать"), {81, 264},
                         tr("Один шаг сети от рисунка; нажимайте до сообщения (Ctrl+R)"));
    StringGrid1 = new PatternGrid(client);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    describeResultGrid(StringGrid1);
    StringGrid1->move(278, 162);
    Button6 = makeButton(client, "Button6", tr("Очистить"), {80, 320},
                         tr("Начать заново: стереть рисунок, результат и счёт шагов (Ctrl+L)"));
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

// Under the last button, so that the form's own components keep their places.
void TForm1::createStatusLine()
{
    statusLine_ = new StatusLine(widget());
    statusLine_->setGeometry(0, kStatusLineTop, kClientWidth, kClientHeight - kStatusLineTop);
    connect(&changes_, &MemoryNotifier::samplesChanged, this, &TForm1::markSamples);
    connect(&changes_, &MemoryNotifier::trained, this, &TForm1::markSamples);
    markSamples();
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
    withSampleFile([this](const QString& fileName) {
        runOnSampleFile(
            fileName,
            [this, &fileName] {
                memory_.loadSamplesAndTrain(QFile::encodeName(fileName).toStdString());
                paintSampleGrids();
                emit changes_.trained();
            },
            loadedMessage, notLoadedMessage);
    });
}

void TForm1::MatrixSelectCell(int plane, int column, int row)
{
    const bool set = !(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier);
    const bool continuesStroke = grids_[plane]->continuesStroke();
    if (!continuesStroke)
        strokeChanged_ = false;
    const std::int32_t valueBefore = memory_.planes().cell(plane, column, row);
    const std::string textBefore
        = plane == hopfield::kStatePlane ? std::string() : memory_.sampleTexts()[plane][column][row];
    if (plane == hopfield::kStatePlane) {
        const auto draw = [&] { memory_.drawInputCell(column, row, set); };
        history_->editDrawing(tr("рисование"), draw, continuesStroke);
    } else {
        history_->editSamples(
            tr("правка образца %1\nправку образца %1").arg(plane + 1),
            [&] { memory_.editSampleCell(plane, column, row, set); }, continuesStroke);
    }
    grids_[plane]->setCell(column, row, memory_.planes().cell(plane, column, row));
    // A cell that already held the value changes nothing, and is no row of the trace.
    const bool changed = memory_.planes().cell(plane, column, row) != valueBefore
        || (plane != hopfield::kStatePlane && memory_.sampleTexts()[plane][column][row] != textBefore);
    if (!changed)
        return;
    if (plane == hopfield::kStatePlane)
        emit changes_.inputDrawn(QString());
    else
        emit changes_.samplesChanged(continuesStroke && strokeChanged_);
    strokeChanged_ = true;
}

void TForm1::Button1Click()
{
    withSampleFile([this](const QString& fileName) { saveSamplesAs(fileName); });
}

void TForm1::Button2Click()
{
    withSampleFile([this](const QString& fileName) { openSamples(fileName); });
}

void TForm1::saveSamplesAs(const QString& fileName)
{
    runOnSampleFile(
        fileName, [this, &fileName] { memory_.saveSamples(QFile::encodeName(fileName).toStdString()); }, savedMessage,
        notSavedMessage);
}

void TForm1::openSamples(const QString& fileName)
{
    runOnSampleFile(
        fileName,
        [this, &fileName] {
            history_->editSamples(tr("чтение с файла"), [this, &fileName] {
                memory_.loadSamples(QFile::encodeName(fileName).toStdString());
            });
            paintSampleGrids();
            emit changes_.samplesChanged();
        },
        loadedMessage, notLoadedMessage);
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
    paintDrawing();
    emit changes_.inputDrawn(note);
}

void TForm1::samplesRestored(const QString& note)
{
    paintSampleGrids();
    emit changes_.samplesChanged();
    statusLine_->say(capitalised(note));
}

void TForm1::drawingRestored(const QString& note, bool runRestarted)
{
    if (runRestarted) {
        StringGrid1->setPicture(memory_.resultPicture());
        showRunLines();
        emit changes_.reset();
    }
    inputRedrawn(note);
    statusLine_->say(capitalised(note));
}

void TForm1::markSamples()
{
    if (!memory_.weights().trained())
        statusLine_->markSamples(tr("сеть не обучена"));
    else if (memory_.samplesChangedSinceTraining())
        statusLine_->markSamples(tr("образцы изменены — обучите сеть"));
    else
        statusLine_->markSamples(QString());
}

// What a window opened beside this one leaves in view when it can: the run
// with its two lines, the result line as wide as its longest message; at
// least the input grid, the result grid and "Распознать".
QList<QRect> TForm1::areasToKeepClear() const
{
    const auto onScreen = [](const QWidget* widget, const QRect& rect) {
        return QRect(widget->mapToGlobal(rect.topLeft()), rect.size());
    };
    QRect essential;
    for (const QWidget* part : {static_cast<const QWidget*>(grids_[hopfield::kStatePlane]),
                                static_cast<const QWidget*>(StringGrid1), static_cast<const QWidget*>(Button5)})
        essential |= onScreen(part, part->rect());
    QRect longestResult = Label4->rect();
    longestResult.setWidth(Label4->fontMetrics().horizontalAdvance(exactMatchLine(10)));
    const QRect run = essential | onScreen(Label4, longestResult) | onScreen(Label5, Label5->rect())
        | onScreen(Button6, Button6->rect());
    return {run, essential};
}

void TForm1::setWeightsWindow(TForm2* weightsWindow) { companions_->setWeightsWindow(weightsWindow); }

void TForm1::paintSampleGrids()
{
    for (int plane = 0; plane < hopfield::kSamplePlanes; ++plane)
        grids_[plane]->setPicture(memory_.sample(plane));
}

void TForm1::paintDrawing()
{
    PatternGrid* input = grids_[hopfield::kStatePlane];
    for (int column = 0; column < hopfield::kSide; ++column)
        for (int row = 0; row < hopfield::kSide; ++row) {
            if (const std::int32_t value = memory_.inputPicture()[column][row])
                input->setCell(column, row, value);
            else
                input->clearCell(column, row);
        }
}

void TForm1::showRunLines()
{
    setLabelText(Label4, resultLine(memory_));
    setLabelText(Label5, stepLine(memory_));
}

template<typename Command>
void TForm1::withSampleFile(Command command)
{
    std::string fileName;
    try {
        fileName = samples_.sampleFile();
    } catch (const std::exception& error) {
        report(error);
        return;
    }
    command(QFile::decodeName(fileName.c_str()));
}

template<typename Operation>
void TForm1::runOnSampleFile(const QString& fileName, Operation operation, QString (*done)(const QString&),
                             QString (*failed)(const QString&))
{
    try {
        operation();
        statusLine_->say(done(fileName));
    } catch (const std::exception& error) {
        // Said before the report, so that the line stands while the report is open.
        statusLine_->say(failed(fileName));
        report(error);
    }
}

void TForm1::report(const std::exception& error) { reporter_(reportOf(error)); }
