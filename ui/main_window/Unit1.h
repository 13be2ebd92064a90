#pragma once

#include "model/associative_memory.h"
#include "model/sample_folder.h"
#include "ui/error_report.h"
#include "ui/memory_notifier.h"
#include "ui/menu_scroll_area.h"

#include <array>
#include <exception>

class CompanionWindows;
class EditHistory;
class PatternGrid;
class QLabel;
class QPushButton;
class StatusLine;
class TForm2;

// The main window: eight sample grids, the input grid, the result grid and
// the six commands. It maps events onto the memory's operations and the
// memory's state onto the grids and labels. It scrolls when made smaller
// than the client area of its layout.
class TForm1 : public MenuScrollArea {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 848;
    static constexpr int kClientHeight = 376;
    // The status line fills the client area's width under the last button.
    static constexpr int kStatusLineTop = 352;

    // The buttons and the start keep the sample file in samples: the current
    // folder unless told otherwise.
    explicit TForm1(hopfield::AssociativeMemory& memory, hopfield::SampleFolder samples = {},
                    QWidget* parent = nullptr);

    // The entry routine's weights window, which Button4 shows and every training repaints.
    void setWeightsWindow(TForm2* weightsWindow);
    // Reports go to a modal box unless the reporter is replaced.
    void setErrorReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }
    // The menus changed the drawing: the input grid shows it, and the windows that follow the memory learn of it.
    void inputRedrawn(const QString& note);
    // What "Прочитать с файла" and "Сохранить в файл" do, with any file in place of ss.txt.
    void openSamples(const QString& fileName);
    void saveSamplesAs(const QString& fileName);

    EditHistory& editHistory() const { return *history_; }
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

    void createComponents();
    void createStatusLine();
    void paintSampleGrids();
    // Cells never drawn since the start keep the grid's background.
    void paintDrawing();
    void showRunLines();
    void samplesRestored(const QString& note);
    void drawingRestored(const QString& note, bool runRestarted);
    void markSamples();
    QList<QRect> areasToKeepClear() const;
    // Runs a command of the fixed-name buttons on the sample file of the
    // bound folder; without one, reports why and runs nothing.
    template<typename Command>
    void withSampleFile(Command command);
    // Runs one operation on the sample file; an error ends it and is
    // reported, and the program goes on. The status line says what it did to
    // which file, or in which folder it failed.
    template<typename Operation>
    void runOnSampleFile(const QString& fileName, Operation operation, QString (*done)(const QString& fileName),
                         QString (*failed)(const QString& fileName));
    void report(const std::exception& error);

    hopfield::AssociativeMemory& memory_;
    hopfield::SampleFolder samples_;
    // Slot 8 stays empty: no grid shows the output plane.
    std::array<PatternGrid*, hopfield::kSamplePlanes + 2> grids_{};
    MemoryNotifier changes_;
    CompanionWindows* companions_ = nullptr;
    EditHistory* history_;
    StatusLine* statusLine_ = nullptr;
    ErrorReporter reporter_;
    bool shown_ = false;
    // The stroke under way has changed a cell, which the trace has a row for.
    bool strokeChanged_ = false;
};
