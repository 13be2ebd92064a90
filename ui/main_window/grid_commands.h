#pragma once

#include "images/image_drawing.h"
#include "network/plane_store.h"
#include "samples/plane_edits.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>

class EditHistory;
class MemoryDocument;
class PatternGrid;
class QAction;
class QWidget;
class StatusLine;

// The commands on a grid's drawing as a whole: the context menu of each
// sample grid and of the input grid, and the same commands under Правка
// with keys, where they act on the grid with the keyboard focus (the input
// grid when no grid has it). Every change is one step of the history.
class GridCommands : public QObject {
    Q_OBJECT

public:
    // The main window's grids, indexed by plane: the samples' 0 to 7 and the
    // input's kStatePlane.
    using Grids = std::array<PatternGrid*, hopfield::kSamplePlanes + 2>;

    GridCommands(const Grids& grids, MemoryDocument& document, EditHistory& history, StatusLine& statusLine,
                 QWidget& window);

    // The commands with their keys, in a submenu that names the grid they act on.
    void addTo(QMenu* edit);

    // What the commands do, on plane 0 to 7 or kStatePlane.
    void edit(int plane, hopfield::PlaneEdit edit);
    void copy(int plane) const;
    void paste(int plane);
    void putDrawingHere(int sample);
    // Asks for an image file, or takes the one given, and draws what the
    // image dialog makes of it; a file that is no image changes nothing.
    void drawFromImage(int plane, const QString& fileName = QString());

protected:
    // A file dropped on a grid is drawn from as an image.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens the threshold dialog on an image's cells, named by `source`, and
    // draws what it gives on the plane as one step.
    void drawFromGreys(int plane, const hopfield::CellGreys& greys, const QString& source);
    // The commands on the plane that `plane` gives when one is run; with
    // keys, each gets the object name and shortcut of its Правка entry.
    void fillMenu(QMenu* menu, const std::function<int()>& plane, bool withKeys);
    void showContextMenu(int plane, const QPoint& position);
    void followFocus(QWidget* now);
    void nameFocusedGrid();

    Grids grids_;
    MemoryDocument& document_;
    EditHistory& history_;
    StatusLine& statusLine_;
    QWidget& window_;
    // The menu bar may go before the window's children.
    QPointer<QMenu> focusedMenu_;
    // The grid the keyboard was last on, while the focus stays among the
    // grids or goes to a menu.
    int focusedPlane_ = hopfield::kStatePlane;
};
