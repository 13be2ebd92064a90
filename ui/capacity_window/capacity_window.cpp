/*
 * Gathers three experiment pages and a pairwise comparison of the user's samples into one window
 * with tabs. The experiments keep their own forms and runs; the window's settings(), start(),
 * cancel(), running() and finished() stand for the curve page alone. The comparison page has no
 * run: samplesChanged() recomputes the overlaps from the memory, and the table shows them through
 * overlaps_.
 */
#include "ui/capacity_window/capacity_window.h"

#include "ui/capacity_window/capacity_curve_tab.h"
#include "ui/capacity_window/capacity_scan_tab.h"
#include "ui/capacity_window/one_step_tab.h"
#include "ui/five_rows_table.h"
#include "ui/least_height.h"
#include "ui/measuring_form.h"
#include "ui/plots/plot_paper.h"
#include "ui/secondary_window.h"
#include "ui/wrapping_row.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

// The memory is held by reference and read again at each samplesChanged(), so it must outlive the
// window.
CapacityWindow::CapacityWindow(const hopfield::AssociativeMemory& memory, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , tabs_(new QTabWidget(this))
    , curve_(new CapacityCurveTab(tabs_))
    , scan_(new CapacityScanTab(tabs_))
    , oneStep_(new OneStepTab(tabs_))
    , overlapKindBox_(new QComboBox(this))
    , overlapTable_(new FiveRowsTable(this))
    , memory_(memory)
{
    // The name keeps its place between starts apart from the other windows'.
    setObjectName(QStringLiteral("capacityWindow"));
    prepareWindow(this, tr("Ёмкость сети"));
    // The font is set before the layout is measured below, because the size hints depend on it.
    setFont(plot_paper::readableFont(this));
    measuring_form::name({{tabs_, "capacityTabs"},
                          {curve_, "curveTab"},
                          {scan_, "scanTab"},
                          {oneStep_, "oneStepTab"},
                          {overlapKindBox_, "overlapKindBox"},
                          {overlapTable_, "overlapTable"}});
    tabs_->addTab(curve_, tr("Ёмкость от p"));
    tabs_->addTab(scan_, tr("Ёмкость от N"));
    tabs_->addTab(oneStep_, tr("Ошибка за один шаг"));
    tabs_->addTab(samplesPage(), tr("Образцы попарно"));
    tabs_->setAccessibleName(tr("Опыты"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    // The pages' frame takes the place of the window's margins.
    layout->setContentsMargins(QMargins());
    // The least size is the one with the tables on tabs, whichever way they stand now.
    setLeastSizeOfRows(*this);
    // Wide enough for every row in one line where the room allows.
    resize(layout->sizeHint().expandedTo({1000, 900}));

    // Only the curve page's end is passed on. The scan and one-step pages finish without a signal
    // from the window.
    connect(curve_, &CapacityCurveTab::finished, this, &CapacityWindow::finished);
    // Fills the table for the samples present when the window opens.
    samplesChanged();
}

// The box and the table are created as children of the window and move to this page here, so the
// constructor must have made them before it calls this.
QWidget* CapacityWindow::samplesPage()
{
    auto* page = new QWidget(tabs_);
    overlapKindBox_->setParent(page);
    overlapTable_->setParent(page);
    overlapKindBox_->addItem(tr("перекрытия: сумма x_a · x_b по клеткам"));
    overlapKindBox_->addItem(tr("расстояния Хэмминга"));
    // The index follows the order of the items above: 0 for overlaps, 1 for distances. Connecting
    // after they are added matters, as the first addItem() moves the index from -1 to 0 and would
    // otherwise call the model.
    connect(overlapKindBox_, &QComboBox::currentIndexChanged, this,
            [this](int kind) { overlaps_.showDistances(kind == 1); });
    overlapTable_->setAccessibleName(tr("Ваши образцы попарно"));
    // The view does not take ownership of the model, which is a member of the window.
    overlapTable_->setModel(&overlaps_);
    overlapTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    overlapTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* section = new QVBoxLayout(page);
    // The words may stand above the list they name in a narrow window.
    auto* chooser = new WrappingRow;
    chooser->addWidget(measuring_form::buddyLabel(tr("Ваши образцы попарно, &показать:"), overlapKindBox_));
    chooser->addWidget(overlapKindBox_);
    section->addLayout(chooser);
    section->addWidget(overlapTable_, 1);
    // For two patterns of 64 cells of ±1 that differ in d cells, the overlap is 64 − 2d. Eight
    // differing cells give 48, 32 give 0, and all 64 give −64, which is the inverse.
    auto* note = new QLabel(tr("Чем ближе перекрытие к ±64, тем сильнее образцы мешают друг "
                               "другу: сеть путает их или их инверсии."),
                            page);
    note->setWordWrap(true);
    section->addWidget(note);
    return page;
}

hopfield::CapacitySettings CapacityWindow::settings() const { return curve_->settings(); }

void CapacityWindow::start() { curve_->start(); }

void CapacityWindow::cancel() { curve_->cancel(); }

// Stays false while just the scan or one-step page is measuring.
bool CapacityWindow::running() const { return curve_->running(); }

// Nothing here watches the memory, so whoever changes the samples has to call this.
void CapacityWindow::samplesChanged() { overlaps_.setOverlaps(hopfield::sampleOverlaps(memory_.planes())); }
