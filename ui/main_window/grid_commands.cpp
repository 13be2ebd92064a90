/*
 * Runs the commands that act on one grid's whole drawing, reached from the grid's context menu,
 * from a menu bar submenu with keys, or by dropping a file on a grid. fillMenu builds both menus
 * from the same list; they differ in the function that gives the target plane, which is fixed for
 * a context menu and read from focusedPlane_ when a command runs from the menu bar. Changes to a
 * drawing go through the edit history, while copying just reads the document. Pasted images, image
 * files and dropped files meet in drawFromGreys, where the dialog's answer decides whether
 * anything is drawn.
 */
#include "ui/main_window/grid_commands.h"

#include "images/image_drawing.h"
#include "samples/picture_text.h"
#include "ui/export/whole_name_dialog.h"
#include "ui/main_window/edit_history.h"
#include "ui/main_window/image_dialog.h"
#include "ui/main_window/pattern_grid.h"
#include "ui/main_window/status_line.h"
#include "ui/memory_document.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <string>

namespace {

// A copied drawing as an image: cells of this many pixels, dark where set.
constexpr int kCopiedCellPixels = 16;

// The commands treat a plane that fails this test as the input drawing, so kStatePlane has to lie
// outside the range.
bool isSample(int plane) { return plane >= 0 && plane < hopfield::kSamplePlanes; }

QImage imageOf(const hopfield::Plane& drawing)
{
    constexpr int kSize = hopfield::kSide * kCopiedCellPixels;
    QImage image(kSize, kSize, QImage::Format_Grayscale8);
    // Integer division finds the cell of a pixel: at 16 pixels a cell, x = 35 falls in column 2.
    // The plane is indexed by column first, so x comes before y.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            image.setPixel(x, y,
                           drawing[x / kCopiedCellPixels][y / kCopiedCellPixels] == hopfield::kSet ? 0 : 0xFFFFFF);
    return image;
}

}  // namespace

// The window is the QObject parent and deletes this object. The document, history and status line
// are held by reference and must live as long as a command can still run.
GridCommands::GridCommands(const Grids& grids, MemoryDocument& document, EditHistory& history, StatusLine& statusLine,
                           QWidget& window)
    : QObject(&window)
    , grids_(grids)
    , document_(document)
    , history_(history)
    , statusLine_(statusLine)
    , window_(window)
{
    setObjectName(QStringLiteral("gridCommands"));
    for (int plane = 0; plane < static_cast<int>(grids_.size()); ++plane) {
        PatternGrid* grid = grids_[plane];
        // The array has two places beyond the samples and its entries may be null, so a plane is
        // hooked up only if it is a sample or the input drawing.
        if (!grid || (!isSample(plane) && plane != hopfield::kStatePlane))
            continue;
        // Shift+F10 and the menu key ask for it as well as the right button.
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, plane](const QPoint& position) { showContextMenu(plane, position); });
        grid->setAcceptDrops(true);
        // The filter sees a grid's drag and drop events before the grid does, but Qt sends them
        // only to a widget that accepts drops, hence the line above.
        grid->installEventFilter(this);
    }
    // The signal covers the whole application, so followFocus first sorts out which moves count.
    // With `this` as the context the connection ends with this object.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        followFocus(now);
        nameFocusedGrid();
    });
}

void GridCommands::followFocus(QWidget* now)
{
    // Opening a menu can itself move the focus. If that counted, leaving sample 3 for the menu bar
    // would turn the command on the input drawing instead. A null widget, as when the program
    // loses the focus, and widgets of other windows leave the remembered grid alone too.
    if (!now || qobject_cast<QMenu*>(now) || qobject_cast<QMenuBar*>(now) || !window_.isAncestorOf(now))
        return;
    // The input drawing is set first, so focus on a button or another widget of the window that is
    // no grid makes it the target.
    focusedPlane_ = hopfield::kStatePlane;
    for (int plane = 0; plane < static_cast<int>(grids_.size()); ++plane)
        if (grids_[plane] == now && (isSample(plane) || plane == hopfield::kStatePlane))
            focusedPlane_ = plane;
}

void GridCommands::addTo(QMenu* edit)
{
    focusedMenu_ = edit->addMenu(QString());
    focusedMenu_->setObjectName(QStringLiteral("menuGrid"));
    // Asked each time a command runs, not while the menu is built, so one set of actions and keys
    // serves whichever grid has the focus.
    const auto focused = [this] { return focusedPlane_; };
    fillMenu(focusedMenu_, focused, true);
    nameFocusedGrid();
    connect(edit, &QMenu::aboutToShow, this, &GridCommands::nameFocusedGrid);
}

void GridCommands::nameFocusedGrid()
{
    // The pointer is null both before addTo has run and after the menu has been destroyed, and a
    // focus change can arrive at either time.
    if (!focusedMenu_)
        return;
    const bool sample = isSample(focusedPlane_);
    // Planes count from 0 and captions from 1, so plane 2 is named as sample 3.
    focusedMenu_->setTitle(sample ? tr("&Весь образец %1").arg(focusedPlane_ + 1) : tr("&Весь рисунок"));
    // An action without the property reads as false and is left as it is. Disabling the marked
    // ones also stops their shortcuts while the input drawing is the target.
    for (QAction* action : focusedMenu_->actions())
        if (action->property("samplesOnly").toBool())
            action->setEnabled(sample);
}

// Keys go only to the menu bar's copy of the commands: Qt treats one shortcut on two active
// actions as ambiguous and triggers neither.
void GridCommands::fillMenu(QMenu* menu, const std::function<int()>& plane, bool withKeys)
{
    const auto add = [&](const char* name, const QString& caption, const QKeySequence& shortcut,
                         const std::function<void(int)>& run) {
        QAction* action = menu->addAction(caption);
        if (withKeys) {
            action->setObjectName(QLatin1String(name));
            action->setShortcut(shortcut);
        }
        // Both functions are captured by value, because the references passed in may no longer
        // hold by the time the command is triggered.
        connect(action, &QAction::triggered, this, [plane, run] { run(plane()); });
        return action;
    };
    using hopfield::PlaneEdit;
    struct EditEntry {
        const char* name;
        QString caption;
        QKeySequence shortcut;
        PlaneEdit edit;
    };
    const EditEntry edits[] = {
        {"actionGridClear", tr("&Стереть всё"), QKeySequence(Qt::CTRL | Qt::Key_Delete), PlaneEdit::Clear},
        {"actionGridFill", tr("&Залить всё"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), PlaneEdit::Fill},
        {"actionGridInvert", tr("&Инвертировать"), QKeySequence(Qt::CTRL | Qt::Key_I), PlaneEdit::Invert},
        {"actionGridShiftUp", tr("Сдвинуть в&верх"), QKeySequence(Qt::ALT | Qt::Key_Up), PlaneEdit::ShiftUp},
        {"actionGridShiftDown", tr("Сдвинуть в&низ"), QKeySequence(Qt::ALT | Qt::Key_Down), PlaneEdit::ShiftDown},
        {"actionGridShiftLeft", tr("Сдвинуть в&лево"), QKeySequence(Qt::ALT | Qt::Key_Left), PlaneEdit::ShiftLeft},
        {"actionGridShiftRight", tr("Сдвинуть в&право"), QKeySequence(Qt::ALT | Qt::Key_Right), PlaneEdit::ShiftRight},
    };
    // Inside the lambda the captured `edit` hides the method of the same name, so the method is
    // called through this->.
    for (const EditEntry& entry : edits)
        add(entry.name, entry.caption, entry.shortcut,
            [this, edit = entry.edit](int target) { this->edit(target, edit); });
    menu->addSeparator();
    add("actionGridCopy", tr("&Копировать"), QKeySequence::Copy, [this](int target) { copy(target); });
    add("actionGridPaste", tr("Вст&авить"), QKeySequence::Paste, [this](int target) { paste(target); });
    menu->addSeparator();
    add("actionGridFromImage", tr("Образец из &изображения…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I),
        [this](int target) { drawFromImage(target); });
    QAction* put = add("actionPutDrawingHere", tr("Поместить &рисунок сюда"),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), [this](int target) { putDrawingHere(target); });
    QAction* take = add("actionTakeThisSample", tr("Взять &образец"), QKeySequence(),
                        [this](int target) { history_.takeSample(target); });
    // The property is the mark nameFocusedGrid looks for when the focus moves. For a context menu
    // the state set here is final, as its plane never changes.
    for (QAction* action : {put, take}) {
        action->setProperty("samplesOnly", true);
        action->setEnabled(isSample(plane()));
    }
}

void GridCommands::showContextMenu(int plane, const QPoint& position)
{
    QMenu menu(grids_[plane]);
    menu.setObjectName(QStringLiteral("gridContextMenu"));
    const auto chosen = [plane] { return plane; };
    fillMenu(&menu, chosen, false);
    // The position arrives in the grid's own coordinates and exec wants the screen's. exec returns
    // once the menu is closed, so the menu can live on the stack.
    menu.exec(grids_[plane]->mapToGlobal(position));
}

void GridCommands::edit(int plane, hopfield::PlaneEdit edit) { history_.editGrid(plane, edit); }

void GridCommands::copy(int plane) const
{
    const hopfield::Plane& drawing
        = isSample(plane) ? document_.memory().sample(plane) : document_.memory().inputPicture();
    // The clipboard takes ownership of the data, so it is not deleted here.
    auto* data = new QMimeData;
    // Both forms are offered together: paste tries the text first, which needs no threshold
    // dialog, and other programs can take the image.
    data->setText(QString::fromStdString(hopfield::pictureText(drawing)));
    data->setImageData(imageOf(drawing));
    QApplication::clipboard()->setMimeData(data);
    statusLine_.say(isSample(plane) ? tr("Образец %1 скопирован").arg(plane + 1) : tr("Рисунок скопирован"));
}

void GridCommands::paste(int plane)
{
    const QClipboard* clipboard = QApplication::clipboard();
    const auto drawing = hopfield::planeFromPicture(clipboard->text().toStdString());
    if (drawing) {
        // The newline parts two wordings of the step, as QUndoCommand does: the first stands alone
        // in a list, the second fits after the word for undo in the menu.
        history_.drawGrid(plane, *drawing,
                          isSample(plane) ? tr("вставка в образец %1\nвставку в образец %1").arg(plane + 1)
                                          : tr("вставка рисунка\nвставку рисунка"));
        return;
    }
    // A picture copied from another program comes as an image: it is divided
    // into cells with a threshold, as an image file is.
    const QImage image = clipboard->image();
    // Neither a text picture nor an image is there, so the user is told what would do and the
    // drawing stays as it was.
    if (image.isNull()) {
        statusLine_.say(tr("В буфере обмена нет рисунка: нужны восемь строк по восемь знаков # и . или изображение"));
        return;
    }
    drawFromGreys(plane, hopfield::cellGreys(image), tr("изображение из буфера обмена"));
}

void GridCommands::putDrawingHere(int sample)
{
    // The menu disables this command for the input drawing, but the method is public and can be
    // called with another plane.
    if (isSample(sample))
        history_.putDrawingInSample(sample);
}

namespace {

// The one local file a drag carries, if it carries exactly one.
QString droppedFile(const QMimeData* data)
{
    // A web link is not a local file and also gives an empty name, which eventFilter takes as a
    // drag to leave to the grid.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile();
}

// The message names the file without its folders. The free function borrows GridCommands::tr so
// that its texts belong to that class's translation context.
QString refusalOf(const hopfield::ImageError& error, const QString& fileName)
{
    QString name = QFileInfo(fileName).fileName();
    switch (error.reason()) {
    case hopfield::ImageError::Reason::CannotOpen:
        return GridCommands::tr("Не удалось открыть %1; ничего не изменено").arg(name);
    case hopfield::ImageError::Reason::NotAnImage:
        return GridCommands::tr("%1 — не изображение (нужен PNG, JPEG, BMP, GIF или SVG); ничего не изменено")
            .arg(name);
    case hopfield::ImageError::Reason::TooLarge:
        return GridCommands::tr("%1: изображение %2 × %3 точек, больше %4 по стороне; ничего не изменено")
            .arg(name)
            .arg(error.width())
            .arg(error.height())
            .arg(hopfield::kMostImageSide);
    case hopfield::ImageError::Reason::Broken:
        return GridCommands::tr("%1: изображение повреждено или обрезано; ничего не изменено").arg(name);
    }
    // Reached only by a reason outside the four cases, so that every path returns a text.
    return name;
}

}  // namespace

void GridCommands::drawFromImage(int plane, const QString& fileName)
{
    QString chosen = fileName;
    if (chosen.isEmpty())
        chosen = askOpenFileName(&window_, tr("Образец из изображения"),
                                 tr("Изображения (*.png *.jpg *.jpeg *.bmp *.gif *.svg)") + QStringLiteral(";;")
                                     + tr("Все файлы (*)"));
    // Still empty here means that the user cancelled the file dialog.
    if (chosen.isEmpty())
        return;
    hopfield::CellGreys greys;
    // Reading comes before any call to the history, so a file that is refused leaves no step to
    // undo.
    try {
        greys = hopfield::cellGreys(hopfield::readImageFile(chosen));
    } catch (const hopfield::ImageError& error) {
        statusLine_.say(refusalOf(error, chosen));
        return;
    }
    drawFromGreys(plane, greys, QFileInfo(chosen).fileName());
}

void GridCommands::drawFromGreys(int plane, const hopfield::CellGreys& greys, const QString& source)
{
    ImageDialog dialog(greys, source, &window_);
    // The dialog is local and outlives exec, so its drawing can still be read after it has been
    // accepted. Cancelling adds no step.
    if (dialog.exec() != QDialog::Accepted)
        return;
    history_.drawGrid(plane, dialog.drawing(),
                      isSample(plane) ? tr("образец %1 из изображения").arg(plane + 1) : tr("рисунок из изображения"));
}

bool GridCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    // QDragEnterEvent derives from QDropEvent, so the cast holds for both event types let through
    // above.
    auto* drop = static_cast<QDropEvent*>(event);
    const QString fileName = droppedFile(drop->mimeData());
    if (fileName.isEmpty())
        return false;
    // The enter event has to be accepted too, or Qt would never deliver the drop.
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop) {
        // The filter is installed only on grids from this array, so the search finds one and its
        // index is the plane.
        const auto found = std::find(grids_.begin(), grids_.end(), watched);
        // The dialog opens after the drop has ended, so that the source is not kept waiting.
        QTimer::singleShot(0, this, [this, plane = static_cast<int>(found - grids_.begin()), fileName] {
            drawFromImage(plane, fileName);
        });
    }
    return true;
}
