#include "ui/memory_test/memory_test_window.h"

#include "ui/light_palette.h"
#include "ui/memory_test/recall_plot.h"
#include "ui/plots/plot_paper.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

#include <limits>
#include <utility>

namespace {

constexpr std::chrono::milliseconds kProgressInterval{50};

QSpinBox* spinBox(QWidget* parent, int least, int most, int value)
{
    auto* box = new QSpinBox(parent);
    box->setRange(least, most);
    box->setValue(value);
    return box;
}

}  // namespace

MemoryTestWindow::MemoryTestWindow(const hopfield::AssociativeMemory& memory, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , trialsBox_(spinBox(this, 1, hopfield::kMaxBasinTrials, hopfield::kDefaultBasinTrials))
    , seedBox_(spinBox(this, 0, std::numeric_limits<int>::max(), static_cast<int>(hopfield::kDefaultBasinSeed)))
    , startButton_(new QPushButton(tr("&Проверить"), this))
    , cancelButton_(new QPushButton(tr("&Отменить"), this))
    , progress_(new QProgressBar(this))
    , status_(new QLabel(this))
    , plot_(new RecallPlot(this))
    , table_(new QTableView(this))
    , memory_(memory)
{
    setWindowTitle(tr("Проверка памяти"));
    setPalette(lightPalette());
    setFont(plot_paper::readableFont(this));
    setAttribute(Qt::WA_QuitOnClose, false);
    const std::pair<QWidget*, const char*> names[] = {{trialsBox_, "trialsBox"},
                                                      {seedBox_, "seedBox"},
                                                      {startButton_, "startButton"},
                                                      {cancelButton_, "cancelButton"},
                                                      {progress_, "progress"},
                                                      {status_, "status"},
                                                      {plot_, "plot"},
                                                      {table_, "basinTable"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(QLatin1String(name));

    auto* trialsLabel = new QLabel(tr("&Опытов на клетку:"), this);
    trialsLabel->setBuddy(trialsBox_);
    auto* seedLabel = new QLabel(tr("&Зерно:"), this);
    seedLabel->setBuddy(seedBox_);
    cancelButton_->setEnabled(false);
    progress_->setAccessibleName(tr("Ход проверки"));
    progress_->setRange(0, hopfield::kBasinRows * hopfield::kSamplePlanes);
    progress_->setValue(0);
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);
    status_->setText(tr("Для каждого образца и k = 0 … 16 изменённых клеток: сколько опытов "
                        "вернули сеть точно к образцу. Нажмите «Проверить»."));

    table_->setAccessibleName(tr("Процент точных вспоминаний"));
    table_->setModel(&model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* controls = new QHBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{trialsLabel, trialsBox_, seedLabel, seedBox_, startButton_,
                                                            cancelButton_, progress_})
        controls->addWidget(control);
    // One column, so that the window fits the narrow screens of projectors.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(status_);
    layout->addWidget(plot_, 1);
    layout->addWidget(table_, 1);
    resize(900, 860);

    // The bar follows the thread's count at a pace the eye can see, rather
    // than at every cell, which would keep the windows' thread busy painting.
    progressTimer_.setInterval(kProgressInterval);
    connect(&progressTimer_, &QTimer::timeout, this, &MemoryTestWindow::showProgress);
    connect(startButton_, &QPushButton::clicked, this, &MemoryTestWindow::start);
    connect(cancelButton_, &QPushButton::clicked, this, &MemoryTestWindow::cancel);
}

MemoryTestWindow::~MemoryTestWindow()
{
    if (worker_) {
        stop_.request_stop();
        worker_->wait();
    }
}

void MemoryTestWindow::start()
{
    if (worker_)
        return;
    stop_ = std::stop_source();
    const std::stop_token stop = stop_.get_token();
    const int trials = trialsBox_->value();
    const auto seed = static_cast<std::uint32_t>(seedBox_->value());
    // The thread works on a copy: the window goes on changing the memory meanwhile.
    worker_.reset(QThread::create([this, memory = memory_, trials, seed, stop] {
        const auto result
            = hopfield::measureBasins(memory, trials, seed, stop, [this](int done, int) { cellsDone_.store(done); });
        QMetaObject::invokeMethod(
            this, [this, result] { finish(result); }, Qt::QueuedConnection);
    }));
    startButton_->setEnabled(false);
    cancelButton_->setEnabled(true);
    cellsDone_.store(0);
    samplesChangedSinceStart_ = false;
    progress_->setValue(0);
    progressTimer_.start();
    status_->setText(tr("Идёт проверка: %1 опытов на клетку, зерно %2…").arg(trials).arg(seed));
    worker_->start();
}

void MemoryTestWindow::cancel()
{
    if (worker_)
        stop_.request_stop();
}

void MemoryTestWindow::samplesChanged()
{
    samplesChangedSinceStart_ = true;
    if (!worker_)
        showSamplesChanged();
}

void MemoryTestWindow::showSamplesChanged()
{
    status_->setText(tr("Образцы изменились: нажмите «Проверить», чтобы пересчитать."));
}

void MemoryTestWindow::showProgress() { progress_->setValue(cellsDone_.load()); }

void MemoryTestWindow::finish(const std::optional<hopfield::BasinTable>& result)
{
    worker_->wait();
    worker_.reset();
    progressTimer_.stop();
    showProgress();
    startButton_->setEnabled(true);
    cancelButton_->setEnabled(false);
    if (result) {
        showTable(*result);
        status_->setText(tr("Готово: %1 опытов на клетку, зерно %2.").arg(result->trials).arg(result->seed));
    } else {
        progress_->setValue(0);
        status_->setText(tr("Проверка отменена; таблица прежняя."));
    }
    if (samplesChangedSinceStart_)
        showSamplesChanged();
    emit finished();
}

void MemoryTestWindow::showTable(const hopfield::BasinTable& result)
{
    plot_->setTable(result);
    model_.setTable(result);
}
