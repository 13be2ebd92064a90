#pragma once

#include "model/memory/associative_memory.h"
#include "samples/sample_file.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/edit_history.h"
#include "ui/main_window/language_choice.h"
#include "ui/main_window/main_menu.h"
#include "ui/main_window/noise_command.h"
#include "ui/main_window/pattern_grid.h"
#include "ui/main_window/program_help.h"
#include "ui/main_window/sample_files.h"
#include "ui/memory_document.h"
#include "ui/program/accessible_interfaces.h"
#include "ui/program/companion_windows.h"
#include "ui/weights_window/Unit2.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// Both windows as the entry routine makes them, in a current directory of
// their own and with settings of their own, never the user's, with every
// error report captured instead of shown.
class Program {
public:
    // The main window keeps the sample file in samples.
    explicit Program(hopfield::SampleFolder samples = {})
        : previousDirectory_(QDir::currentPath())
        , Form1(document, std::move(samples))
    {
        QDir::setCurrent(directory_.path());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_.path()));
        Form1.setWeightsWindow(&Form2);
        Form1.sampleFiles().setErrorReporter([this](const ErrorReport& report) {
            reports << report.text;
            details << report.details;
        });
    }
    ~Program()
    {
        QDir::setCurrent(previousDirectory_);
        qputenv("XDG_CONFIG_HOME", previousSettings_);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the main window, which loads the sample file and trains.
    bool start()
    {
        Form1.show();
        return QTest::qWaitForWindowExposed(&Form1);
    }

    PatternGrid* matrix(int plane) const
    {
        return Form1.findChild<PatternGrid*>(QStringLiteral("Matrix%1").arg(plane));
    }

    // Where this program keeps its settings: $XDG_CONFIG_HOME for it.
    QString settingsFolder() const { return settings_.path(); }

    MainMenu* menu() const { return Form1.findChild<MainMenu*>(); }
    EditHistory& history() const { return Form1.editHistory(); }
    SampleFiles& sampleFiles() const { return Form1.sampleFiles(); }
    NoiseCommand* noise() const { return Form1.findChild<NoiseCommand*>(); }
    ProgramHelp* help() const { return Form1.findChild<ProgramHelp*>(); }
    LanguageChoice* language() const { return Form1.findChild<LanguageChoice*>(); }
    CompanionWindows* windows() const { return Form1.findChild<CompanionWindows*>(); }
    QPushButton* button(const char* name) const { return Form1.findChild<QPushButton*>(QLatin1String(name)); }
    QLabel* label(const char* name) const { return Form1.findChild<QLabel*>(QLatin1String(name)); }
    void clickButton(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    void click(PatternGrid* grid, int column, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(grid, Qt::LeftButton, modifiers, grid->cellRect(column, row).center());
    }

    std::int32_t cell(int plane, int column, int row) const { return memory.planes().cell(plane, column, row); }

    static void writeFile(const QByteArray& content)
    {
        QFile file(QString::fromLatin1(hopfield::kSampleFileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

    static QByteArray readFile()
    {
        QFile file(QString::fromLatin1(hopfield::kSampleFileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    // Installed before the windows are made, as the entry routine does.
    struct ReadableWindows {
        ReadableWindows() { installAccessibleInterfaces(); }
    } readable_;
    QTemporaryDir directory_;
    QTemporaryDir settings_;
    QString previousDirectory_;
    QByteArray previousSettings_ = qgetenv("XDG_CONFIG_HOME");

public:
    MemoryDocument document;
    const hopfield::AssociativeMemory& memory = document.memory();
    TForm1 Form1;
    TForm2 Form2{memory.weights()};
    // The text and the details of each report, in the order they came.
    QStringList reports;
    QStringList details;
};

// Eight samples with every cell -1 except the given texts in grid 0, row 0.
inline QByteArray sampleFileWithFirstRow(const std::array<const char*, hopfield::kSide>& firstRow)
{
    hopfield::SampleTexts texts = hopfield::clearedSampleTexts();
    for (int column = 0; column < hopfield::kSide; ++column)
        texts[0][column][0] = firstRow[column];
    return QByteArray::fromStdString(hopfield::formatSampleFile(texts));
}
