#pragma once

#include "ui/measuring_thread.h"

#include <QList>
#include <QObject>
#include <QString>

class QBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

// What a window that measures on demand shares with the others: its start
// and cancel, the progress, the status line and the thread that measures.
// The window supplies its settings, its work and what to show at the end;
// the panel keeps the commands and the progress in step with the thread.
class MeasuringPanel : public QObject {
    Q_OBJECT

public:
    // Its controls are made in the window now, in the tab order after the
    // window's settings: start, cancel, the progress, then the status line.
    // They are named "startButton", "cancelButton", "progress" and
    // "status", after the prefix when one is given ("temperatureStartButton"),
    // so that a window with two panels tells them apart.
    MeasuringPanel(QWidget* window, const QString& startCaption, const QString& cancelCaption,
                   const QString& progressName, const QString& namePrefix = {});

    // Start, cancel and the progress at the end of a row, the progress taking what the row leaves.
    void addCommands(QBoxLayout& row) const;
    // Start, cancel and the progress, for a row of one's own.
    QList<QWidget*> commands() const;
    QWidget* startButton() const;
    QLabel* status() const { return status_; }
    void say(const QString& status);

    bool running() const { return thread_.running(); }
    // Runs work counted up to `steps` while the status line says `what`;
    // does nothing while a measuring runs. Once the work ends, the commands
    // are restored and then its result is delivered.
    void start(int steps, const QString& what, MeasuringThread::Work work);
    void cancel() { thread_.cancel(); }
    // The progress, empty, counting up to `steps`.
    void setSteps(int steps);
    // What the end of a cancelled measuring shows.
    void cancelled(const QString& status);

signals:
    // The start button was pressed.
    void startPressed();
    // A measuring has ended, with its result delivered or cancelled.
    void finished();

private:
    QPushButton* startButton_;
    QPushButton* cancelButton_;
    QProgressBar* progress_;
    QLabel* status_;
    MeasuringThread thread_;
};
