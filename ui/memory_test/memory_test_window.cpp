#include "ui/memory_test/memory_test_window.h"

#include "ui/export/table_export.h"
#include "ui/five_rows_table.h"
#include "ui/least_height.h"
#include "ui/low_room_table.h"
#include "ui/measuring_form.h"
#include "ui/measuring_panel.h"
#include "ui/memory_test/census_bars.h"
#include "ui/memory_test/recall_plot.h"
#include "ui/memory_test/temperature_tab.h"
#include "ui/plots/plot_paper.h"
#include "ui/recall_words.h"
#include "ui/secondary_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <limits>
#include <utility>

namespace {

// Narrow, so that the window still fits beside the main window's run.
const QMargins kPageMargins(6, 6, 6, 6);

}  // namespace

MemoryTestWindow::MemoryTestWindow(const hopfield::AssociativeMemory& memory, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , trialsBox_(measuring_form::spinBox(this, 1, hopfield::kMaxBasinTrials, hopfield::kDefaultBasinTrials))
    , seedBox_(measuring_form::spinBox(this, 0, std::numeric_limits<int>::max(),
                                       static_cast<int>(hopfield::kDefaultBasinSeed)))
    , updateBox_(new QComboBox(this))
    , orderSeedBox_(measuring_form::spinBox(this, 0, std::numeric_limits<int>::max(),
                                            static_cast<int>(hopfield::kDefaultBasinSeed)))
    , maxFlipsBox_(measuring_form::spinBox(this, 0, hopfield::kNeurons, hopfield::kMaxFlippedCells))
    , panel_(new MeasuringPanel(this, tr("&Проверить"), tr("От&менить"), tr("Ход проверки")))
    , plot_(new RecallPlot(this))
    , censusSampleBox_(new QComboBox(this))
    , censusBars_(new CensusBars(this))
    , table_(new FiveRowsTable(this))
    , temperature_(new TemperatureTab(memory, this))
    , memory_(memory)
{
    // The name keeps its place between starts apart from the other windows'.
    setObjectName(QStringLiteral("memoryTestWindow"));
    prepareWindow(this, tr("Проверка памяти"));
    setFont(plot_paper::readableFont(this));
    measuring_form::name({{trialsBox_, "trialsBox"},
                          {seedBox_, "seedBox"},
                          {updateBox_, "updateBox"},
                          {orderSeedBox_, "orderSeedBox"},
                          {maxFlipsBox_, "maxFlipsBox"},
                          {plot_, "plot"},
                          {censusSampleBox_, "censusSampleBox"},
                          {censusBars_, "censusBars"},
                          {table_, "basinTable"}});

    panel_->setSteps(hopfield::kBasinRows * hopfield::kSamplePlanes);
    showIntroduction();

    table_->setAccessibleName(tr("Процент точных вспоминаний"));
    table_->setModel(&model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // k is a column of its own, which a copy keeps as a number.
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A saved or copied table says how it was measured, so that the figures can be measured again.
    new TableExport(*table_, tr("проверка-памяти"), [this] {
        const std::optional<hopfield::BasinTable>& measured = model_.table();
        if (!measured)
            return QString();
        return tr("Процент точных вспоминаний; %1").arg(recall_words::basinSettings(*measured)) + QLatin1Char('\n')
            + recall_words::network(measured->training, measured->dynamics);
    });

    // The two plots share one place, a tab apart, so that the window still
    // fits beside the main window's run; in a low room the table joins them.
    auto* census = new QWidget;
    census->setLayout(censusColumn());
    auto* plots = new QTabWidget(this);
    plots->setObjectName(QStringLiteral("plotPages"));
    plots->addTab(plot_, tr("&Вспоминание"));
    plots->addTab(census, tr("&Исходы"));
    auto* noise = new QWidget;
    auto* noiseLayout = new QVBoxLayout(noise);
    // The pages' frame takes the place of the window's margins.
    noiseLayout->setContentsMargins(kPageMargins);
    temperature_->layout()->setContentsMargins(kPageMargins);
    noiseLayout->addLayout(settingsRows());
    noiseLayout->addWidget(panel_->status());
    noiseLayout->addWidget(plots, 1);
    new LowRoomTable(*plots, *noiseLayout, *table_, tr("Таб&лица"));
    // The noise's test first, as the window has always opened on it.
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("testPages"));
    pages->addTab(noise, tr("&Шум"));
    pages->addTab(temperature_, tr("&Температура"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->setContentsMargins(QMargins());
    // A table's header has the platform's header font of its own, and takes
    // the window's only where the window's font reached it as the window's:
    // the temperature tab's, moved onto the pages made after that, did not.
    for (QHeaderView* header : findChildren<QHeaderView*>())
        header->setFont(font());
    // The least size is the one with the table on a tab, whichever way the
    // table stands now.
    setLeastSizeOfRows(*this);
    resize(1240, 860);

    connect(panel_, &MeasuringPanel::finished, this, &MemoryTestWindow::finished);
    connect(panel_, &MeasuringPanel::startPressed, this, &MemoryTestWindow::start);
    connect(maxFlipsBox_, &QSpinBox::valueChanged, this, [this] {
        if (introductionShown_)
            showIntroduction();
    });
}

// How much to measure on one line, the two seeds on the next, the update
// with the commands and the progress on a third, each going on in a further
// line where the window is narrow, so that the window fits the narrow
// screens of projectors and beside the main window's run. The update
// follows the network's until another is chosen; its orders have a seed of
// their own, the noise's by default.
QLayout* MemoryTestWindow::settingsRows()
{
    updateBox_->addItem(tr("как в сети"));
    for (const hopfield::UpdateMode mode : {hopfield::UpdateMode::Synchronous, hopfield::UpdateMode::Asynchronous})
        updateBox_->addItem(recall_words::update(mode));
    auto* rows = new QVBoxLayout;
    rows->addLayout(measuring_form::row({measuring_form::buddyLabel(tr("&Опытов на клетку:"), trialsBox_), trialsBox_,
                                         measuring_form::buddyLabel(tr("&до k"), maxFlipsBox_), maxFlipsBox_}));
    rows->addLayout(
        measuring_form::row({measuring_form::buddyLabel(tr("&Зерно шума:"), seedBox_), seedBox_,
                             measuring_form::buddyLabel(tr("Зерно по&рядка:"), orderSeedBox_), orderSeedBox_}));
    // The progress takes what the commands leave.
    rows->addLayout(measuring_form::row(
        QList<QWidget*>{measuring_form::buddyLabel(tr("Об&новление:"), updateBox_), updateBox_} + panel_->commands()));
    // The keyboard goes through them as they stand.
    QWidget* const order[] = {trialsBox_, maxFlipsBox_, seedBox_, orderSeedBox_, updateBox_, panel_->startButton()};
    for (std::size_t next = 1; next < std::size(order); ++next)
        QWidget::setTabOrder(order[next - 1], order[next]);
    return rows;
}

hopfield::UpdateMode MemoryTestWindow::chosenUpdate() const
{
    switch (updateBox_->currentIndex()) {
    case 1: return hopfield::UpdateMode::Synchronous;
    case 2: return hopfield::UpdateMode::Asynchronous;
    default: return memory_.updateMode();
    }
}

// Where the failed trials of one chosen sample went, beside the recalls of all.
QLayout* MemoryTestWindow::censusColumn()
{
    // The boxes are filled before the signal is connected. The first item becomes current by
    // itself, and the bars already start at sample 0, so no change is missed.
    for (int sample = 0; sample < hopfield::kSamplePlanes; ++sample)
        censusSampleBox_->addItem(recall_words::sample(sample));
    // The item's index serves as the sample's number, so the items must stay in the samples'
    // order.
    connect(censusSampleBox_, &QComboBox::currentIndexChanged, censusBars_, &CensusBars::setSample);
    auto* chooser = new QHBoxLayout;
    chooser->addWidget(measuring_form::buddyLabel(tr("Ис&ходы опытов:"), censusSampleBox_));
    chooser->addWidget(censusSampleBox_);
    chooser->addStretch();
    auto* column = new QVBoxLayout;
    column->addLayout(chooser);
    column->addWidget(censusBars_, 1);
    return column;
}

void MemoryTestWindow::start()
{
    if (running())
        return;
    const int trials = trialsBox_->value();
    const auto seed = static_cast<std::uint32_t>(seedBox_->value());
    const auto orderSeed = static_cast<std::uint32_t>(orderSeedBox_->value());
    measuredSamples_ = memory_.samples();
    const int maxFlips = maxFlipsBox_->value();
    // The thread works on a copy: the window goes on changing the memory
    // meanwhile. Its asynchronous orders come from the order's seed, as the
    // command line's do, so that the two seeds give the whole table.
    hopfield::AssociativeMemory copy = memory_;
    copy.setUpdateMode(chosenUpdate());
    const QString mode = recall_words::update(copy.updateMode());
    samplesChangedSinceStart_ = false;
    introductionShown_ = false;
    panel_->start((maxFlips + 1) * hopfield::kSamplePlanes,
                  tr("Идёт проверка: %1 опытов на клетку, зерно шума %2, k до %3, %4 обновление, "
                     "зерно порядка %5…")
                      .arg(trials)
                      .arg(seed)
                      .arg(maxFlips)
                      .arg(mode)
                      .arg(orderSeed),
                  [this, memory = std::move(copy), trials, seed, orderSeed, maxFlips](const std::stop_token& stop,
                                                                                      std::atomic<int>& done) {
                      auto result = hopfield::measureBasins(
                          memory, trials, seed, stop, [&done](int cells, int) { done.store(cells); }, maxFlips,
                          hopfield::defaultTrialThreads(), orderSeed);
                      return std::function<void()>([this, result = std::move(result)] { finish(result); });
                  });
}

QSize MemoryTestWindow::minimumSizeHint() const { return minimumSize(); }

void MemoryTestWindow::cancel() { panel_->cancel(); }

bool MemoryTestWindow::running() const { return panel_->running(); }

void MemoryTestWindow::samplesChanged()
{
    temperature_->samplesChanged();
    samplesChangedSinceStart_ = true;
    if (!running())
        showSamplesChanged();
}

void MemoryTestWindow::showSamplesChanged()
{
    introductionShown_ = false;
    panel_->say(tr("Образцы изменились: нажмите «Проверить», чтобы пересчитать."));
}

void MemoryTestWindow::showIntroduction()
{
    panel_->say(tr("Для каждого образца и k = 0 … %1 изменённых клеток: сколько опытов "
                   "вернули сеть точно к образцу. Нажмите «Проверить».")
                    .arg(maxFlipsBox_->value()));
}

void MemoryTestWindow::finish(const std::optional<hopfield::BasinTable>& result)
{
    if (result) {
        showTable(*result);
        panel_->say(tr("Готово: %1 опытов на клетку, зерно шума %2, k до %3, %4 обновление, зерно порядка %5.")
                        .arg(result->trials)
                        .arg(result->seed)
                        .arg(result->maxFlips())
                        .arg(recall_words::update(result->update))
                        .arg(result->orderSeed));
    } else {
        panel_->cancelled(tr("Проверка отменена; таблица прежняя."));
    }
    if (samplesChangedSinceStart_)
        showSamplesChanged();
}

void MemoryTestWindow::showTable(const hopfield::BasinTable& result)
{
    // The samples kept at the start still belong to this result, because start() refuses to
    // replace them while a run is under way.
    plot_->setTable(result, measuredSamples_);
    censusBars_->setTable(result);
    model_.setTable(result);
}
