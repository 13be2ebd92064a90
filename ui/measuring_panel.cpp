#include "ui/measuring_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <exception>
#include <utility>

MeasuringPanel::MeasuringPanel(QWidget* window, const QString& startCaption, const QString& cancelCaption,
                               const QString& progressName, const QString& namePrefix)
    : QObject(window)
    , startButton_(new QPushButton(startCaption, window))
    , cancelButton_(new QPushButton(cancelCaption, window))
    , progress_(new QProgressBar(window))
    , status_(new QLabel(window))
{
    // Named for the tests and scripts that drive the window.
    const auto name = [&namePrefix](QObject* control, const char* own) {
        QString text = QLatin1String(own);
        if (!namePrefix.isEmpty())
            text = namePrefix + text.front().toUpper() + text.mid(1);
        control->setObjectName(text);
    };
    name(startButton_, "startButton");
    name(cancelButton_, "cancelButton");
    name(progress_, "progress");
    name(status_, "status");

    cancelButton_->setEnabled(false);
    progress_->setAccessibleName(progressName);
    progress_->setValue(0);
    // It takes what its row leaves, in a box layout or a row that goes on in a second line.
    QSizePolicy stretching = progress_->sizePolicy();
    stretching.setHorizontalStretch(1);
    progress_->setSizePolicy(stretching);
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);

    connect(&thread_, &MeasuringThread::progressed, progress_, &QProgressBar::setValue);
    connect(&thread_, &MeasuringThread::ended, this, &MeasuringPanel::finished);
    connect(startButton_, &QPushButton::clicked, this, &MeasuringPanel::startPressed);
    connect(cancelButton_, &QPushButton::clicked, this, &MeasuringPanel::cancel);
}

void MeasuringPanel::addCommands(QBoxLayout& row) const
{
    for (QWidget* command : commands())
        row.addWidget(command);
}

QList<QWidget*> MeasuringPanel::commands() const { return {startButton_, cancelButton_, progress_}; }

QWidget* MeasuringPanel::startButton() const { return startButton_; }

void MeasuringPanel::say(const QString& status) { status_->setText(status); }

void MeasuringPanel::start(int steps, const QString& what, MeasuringThread::Work work)
{
    if (running())
        return;
    thread_.start([this, work = std::move(work)](const std::stop_token& stop, std::atomic<int>& done) {
        std::function<void()> deliver;
        // A measurement the window let through with settings the core refuses,
        // or one that runs out of memory, ends with its reason on the status
        // line: an exception leaving the thread would end the program.
        try {
            deliver = work(stop, done);
        } catch (const std::exception& error) {
            deliver = [this, reason = QString::fromStdString(error.what())] {
                progress_->setValue(0);
                say(tr("Измерение не удалось: %1.").arg(reason));
            };
        }
        return std::function<void()>([this, deliver = std::move(deliver)] {
            startButton_->setEnabled(true);
            cancelButton_->setEnabled(false);
            deliver();
        });
    });
    startButton_->setEnabled(false);
    cancelButton_->setEnabled(true);
    setSteps(steps);
    say(what);
}

void MeasuringPanel::setSteps(int steps)
{
    progress_->setRange(0, steps);
    progress_->setValue(0);
}

void MeasuringPanel::cancelled(const QString& status)
{
    progress_->setValue(0);
    say(status);
}
