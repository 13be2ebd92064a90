#pragma once

#include <QStatusBar>

class QLabel;

// The line under the form's own components: on the left what the last file
// operation or undo did, on the right whether the samples wait for a
// training. Screen readers read both and hear of each change.
class StatusLine : public QStatusBar {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent);

    void say(const QString& message);
    void markSamples(const QString& mark);

    QString message() const;
    QString samplesMark() const;

protected:
    // The gaps around the texts grow with the window's size as its font does.
    void changeEvent(QEvent* event) override;

private:
    QLabel* message_;
    QLabel* samplesMark_;
};

// What the status line says of a file operation, with the file's absolute path or folder.
QString savedMessage(const QString& fileName);
QString loadedMessage(const QString& fileName);
QString notSavedMessage(const QString& fileName);
QString notLoadedMessage(const QString& fileName);
