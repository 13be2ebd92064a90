#pragma once

#include "model/memory/associative_memory.h"
#include "model/memory/sample_folder.h"
#include "ui/menu_scroll_area.h"

#include <array>

class CompanionWindows;
class EditHistory;
class MemoryDocument;
class PatternGrid;
class PresentationSize;
class QLabel;
class QPushButton;
class SampleFiles;
class StatusLine;
class TForm2;

// The main window: eight sample grids, the input grid, the result grid and
// the six commands. It maps events onto the operations of the memory's owner,
// and shows on the grids and labels what the owner says it changed. It
// scrolls when made smaller than the client area of its layout.
class TForm1 : public MenuScrollArea {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 848;
    static constexpr int kClientHeight = 376;
    // The status line fills the client area's width under the last button.
    static constexpr int kStatusLineTop = 352;

    // The buttons and the start keep the sample file in samples: the current
    // folder unless told otherwise.
    explicit TForm1(MemoryDocument& document, hopfield::SampleFolder samples = {}, QWidget* parent = nullptr);

    // The entry routine's weights window, which Button4 shows and every training repaints.
    void setWeightsWindow(TForm2* weightsWindow);

    EditHistory& editHistory() const { return *history_; }
    SampleFiles& sampleFiles() const { return *sampleFiles_; }
    StatusLine* statusLine() const { return statusLine_; }

    // The form's own components, in the order of its layout.
    QLabel* Label1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QLabel* Label2;
    QPushButton* Button5;
    PatternGrid* StringGrid1;
    QPushButton* Button6;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;

protected:
    void showEvent(QShowEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void SetupMatrix(int plane, int left, int top);
    void MatrixSelectCell(int plane, int column, int row);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    // Every view of the form repaints from what the memory's owner says it changed.
    void followMemory();

    void createComponents();
    void createStatusLine();
    void paintSampleGrids();
    // Cells never drawn since the start keep the grid's background.
    void paintDrawing();
    void paintRun();
    void showRunLines();
    void markSamples();
    QList<QRect> areasToKeepClear() const;
    void sayPresentationSize(int percent);

    MemoryDocument& document_;
    const hopfield::AssociativeMemory& memory_;
    // Slot 8 stays empty: no grid shows the output plane.
    std::array<PatternGrid*, hopfield::kSamplePlanes + 2> grids_{};
    CompanionWindows* companions_ = nullptr;
    PresentationSize* presentation_ = nullptr;
    EditHistory* history_;
    StatusLine* statusLine_ = nullptr;
    SampleFiles* sampleFiles_ = nullptr;
    bool shown_ = false;
    // The stroke under way has changed a cell, which the trace has a row for.
    bool strokeChanged_ = false;
};
