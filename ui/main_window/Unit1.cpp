#include "ui/main_window/Unit1.h"

#include "ui/cell_colours.h"
#include "ui/layout_font.h"
#include "ui/light_palette.h"
#include "ui/main_window/edit_history.h"
#include "ui/main_window/grid_commands.h"
#include "ui/main_window/grid_names.h"
#include "ui/main_window/main_menu.h"
#include "ui/main_window/pattern_grid.h"
#include "ui/main_window/run_lines.h"
#include "ui/main_window/sample_files.h"
#include "ui/main_window/status_line.h"
#include "ui/memory_document.h"
#include "ui/presentation_size.h"
#include "ui/program/companion_windows.h"
#include "ui/recall_words.h"
#include "ui/screen_fit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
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
    // The label paints the window colour behind its text instead of letting what lies under it
    // show.
    label->setAutoFillBackground(true);
    label->move(place);
    // No layout sizes these labels, so each takes its size from its text here.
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
    // The new text needs a new size, or a longer one would be cut off at the old width.
    label->setText(text);
    label->adjustSize();
}

}  // namespace

TForm1::TForm1(MemoryDocument& document, hopfield::SampleFolder samples, QWidget* parent)
    : MenuScrollArea(parent)
    , document_(document)
    , memory_(document.memory())
    , history_(new EditHistory(document, this))
{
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
    sampleFiles_ = new SampleFiles(std::move(samples), document_, *history_, *statusLine_, *this);
    followMemory();
    presentation_ = new PresentationSize(this);
    connect(presentation_, &PresentationSize::changed, this, &TForm1::sayPresentationSize);
    companions_ = new CompanionWindows(document_, *this, *presentation_);
    companions_->setAreasToKeepClear([this] { return areasToKeepClear(); });
    connect(companions_, &CompanionWindows::openedOverTheRun, this, [this](const QString& title) {
        statusLine_->say(tr("Окну «%1» нет места рядом с распознаванием при размере %2 %: оно закрывает его "
                            "часть. «Мельче» (Ctrl+−) даст ему место.")
                             .arg(title)
                             .arg(presentation_->percent()));
    });
    // Connected after the trace, which has recorded the press by then: the
    // status line names what the run ended on and whether that was the sample taken.
    connect(&document_, &MemoryDocument::pressed, this, [this] {
        if (memory_.finished())
            statusLine_->say(tr("Итог: %1").arg(recall_words::runEnd(companions_->trace())));
    });
    auto* gridCommands = new GridCommands(grids_, document_, *history_, *statusLine_, *this);
    new MainMenu(*this, {Button1, Button2, Button3, Button4, Button5, Button6}, *companions_, document_, *history_,
                 *sampleFiles_, *presentation_, *gridCommands);
    // The client area keeps its size under the menu bar.
    resize(kClientWidth, kClientHeight + menuBarHeight());
    presentation_->follow(this);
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
                         tr("Обучить сеть на восьми образцах по правилу из меню «Сеть» (Ctrl+T)"));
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
    for (int plane = 0; plane < hopfield::kSamplePlanes; ++plane) {
        SetupMatrix(plane, PatternGrid::kOuterSize * plane, kSampleGridTop);
        // Every other window speaks of "образец N".
        grids_[plane]->setNumber(plane + 1);
    }
    SetupMatrix(hopfield::kStatePlane, kInputGridLeft, kInputGridTop);
}

void TForm1::SetupMatrix(int plane, int left, int top)
{
    auto* grid = new PatternGrid(widget());
    grid->setObjectName(QStringLiteral("Matrix%1").arg(plane));
    describePatternGrid(grid, plane);
    grid->move(left, top);
    // A grid reports only the column and row, so the plane is bound here.
    connect(grid, &PatternGrid::cellSelected, this,
            [this, plane](int column, int row) { MatrixSelectCell(plane, column, row); });
    // The index is the plane's number, by which the painting methods find their grid; they must
    // not run before FormCreate has filled all entries.
    grids_[plane] = grid;
}

// Under the last button, so that the form's own components keep their places.
void TForm1::createStatusLine()
{
    statusLine_ = new StatusLine(widget());
    statusLine_->setGeometry(0, kStatusLineTop, kClientWidth, kClientHeight - kStatusLineTop);
    markSamples();
}

// The start's load is told as its training alone, so a training repaints the samples it learnt.
void TForm1::followMemory()
{
    const auto showSamples = [this] {
        paintSampleGrids();
        markSamples();
    };
    connect(&document_, &MemoryDocument::samplesChanged, this, showSamples);
    connect(&document_, &MemoryDocument::trained, this, showSamples);
    connect(&document_, &MemoryDocument::trainingChanged, this, &TForm1::markSamples);
    connect(&document_, &MemoryDocument::inputDrawn, this, &TForm1::paintDrawing);
    connect(&document_, &MemoryDocument::pressed, this, &TForm1::paintRun);
    connect(&document_, &MemoryDocument::runReset, this, [this] {
        grids_[hopfield::kStatePlane]->setPicture(memory_.inputPicture());
        paintRun();
    });
    connect(history_, &EditHistory::stepRestored, this,
            [this](const QString& note) { statusLine_->say(capitalised(note)); });
}

void TForm1::showEvent(QShowEvent* event)
{
    // A spontaneous event comes from the window system, as when a minimised window is restored;
    // the window is then left where the user put it.
    if (!event->spontaneous())
        keepOnScreen(this, kLayoutFrame);
    MenuScrollArea::showEvent(event);
    // The samples are loaded at the first showing only, so hiding and showing the window again
    // does not replace edited ones.
    if (!shown_) {
        // Set before FormShow, because a failed load opens a modal report, whose event loop could
        // deliver another show event.
        shown_ = true;
        FormShow();
    }
}

// The wheel belongs to the focused grid wherever the pointer is; what no grid
// takes scrolls the window.
bool TForm1::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        // focusWidget() also names the child that had the focus last, while the window is
        // inactive, hence the test of hasFocus().
        auto* grid = qobject_cast<PatternGrid*>(focusWidget());
        if (grid && grid->hasFocus())
            return QCoreApplication::sendEvent(grid, event);
    }
    return MenuScrollArea::viewportEvent(event);
}

void TForm1::FormShow() { sampleFiles_->loadAtStart(); }

void TForm1::MatrixSelectCell(int plane, int column, int row)
{
    const bool set = !(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier);
    const bool continuesStroke = grids_[plane]->continuesStroke();
    if (!continuesStroke)
        strokeChanged_ = false;
    const bool changed = plane == hopfield::kStatePlane
        ? history_->drawInputCell(column, row, set, continuesStroke)
        : history_->editSampleCell(plane, column, row, set, continuesStroke, continuesStroke && strokeChanged_);
    strokeChanged_ = strokeChanged_ || changed;
    // A cell drawn for the first time shows its value even when the memory had it already.
    grids_[plane]->setCell(column, row, memory_.planes().cell(plane, column, row));
}

void TForm1::Button1Click() { sampleFiles_->saveSampleFile(); }

void TForm1::Button2Click() { sampleFiles_->loadSampleFile(); }

void TForm1::Button3Click() { document_.train(); }

void TForm1::Button4Click() { companions_->showWeights(); }

void TForm1::Button5Click() { document_.press(); }

void TForm1::Button6Click() { document_.reset(); }

void TForm1::markSamples()
{
    if (!memory_.weights().trained())
        statusLine_->markSamples(tr("сеть не обучена"));
    else if (memory_.samplesChangedSinceTraining())
        statusLine_->markSamples(tr("образцы изменены — обучите сеть"));
    else if (memory_.training() != memory_.weights().training())
        statusLine_->markSamples(tr("правило изменено — обучите сеть"));
    else
        statusLine_->markSamples(QString());
}

// What a window opened beside this one leaves in view when it can: the run
// with its two lines, the result line as wide as its longest message; at
// least the input grid, the result grid and "Распознать". "Очистить" below
// them may be covered, as its shortcut Ctrl+L works from every window.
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
    const QRect run = essential | onScreen(Label4, longestResult) | onScreen(Label5, Label5->rect());
    return {run, essential};
}

// A size at which the form is larger than its screen is chosen all the same,
// as a projector's room may need it, and the form scrolls; the line says so.
void TForm1::sayPresentationSize(int percent)
{
    const QScreen* shownOn = screen();
    const QSize client = widget()->minimumSize();
    const QSize frame
        = QSize(client.width(), client.height() + menuBarHeight()).grownBy(frameMargins(this, kLayoutFrame));
    const QSize room = shownOn ? shownOn->availableGeometry().size() : frame;
    if (room.expandedTo(frame) == room)
        statusLine_->say(tr("Размер окон: %1 %.").arg(percent));
    else
        statusLine_->say(tr("Размер окон: %1 %; главное окно больше экрана и прокручивается, "
                            "«Мельче» (Ctrl+−) вернёт его целиком.")
                             .arg(percent));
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
            // Pictures are indexed by column, then row. A zero goes to clearCell, any other value
            // to setCell.
            if (const std::int32_t value = memory_.inputPicture()[column][row])
                input->setCell(column, row, value);
            else
                input->clearCell(column, row);
        }
}

// A press that left the result picture as it was repaints no cell of it.
void TForm1::paintRun()
{
    StringGrid1->setPicture(memory_.resultPicture());
    showRunLines();
}

void TForm1::showRunLines()
{
    setLabelText(Label4, resultLine(memory_));
    setLabelText(Label5, stepLine(memory_));
}
