#include "ui/main_window/main_menu.h"

#include "model/input_drawings.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/noise_dialog.h"
#include "ui/memory_test/memory_test_window.h"
#include "ui/screen_fit.h"
#include "ui/trace_window/trace_window.h"

#include <QAction>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

namespace {

constexpr int kWindowGap = 8;

QAction* addCommand(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

// A window opened from the menu, wholly on the screen, in front.
void present(QWidget* window)
{
    if (!window->isVisible())
        keepOnScreen(window, TForm1::kLayoutFrame);
    window->show();
    window->raise();
    window->activateWindow();
}

// The menu runs the button's own handler.
void clicks(QAction* action, QPushButton* button)
{
    QObject::connect(action, &QAction::triggered, button, &QPushButton::click);
}

}  // namespace

MainMenu::MainMenu(TForm1& form, hopfield::AssociativeMemory& memory)
    : QObject(&form)
    , form_(form)
    , memory_(memory)
    , trace_(memory)
{
    setObjectName(QStringLiteral("mainMenu"));
    createMenus();
    connect(&form_, &TForm1::memoryChanged, this, &MainMenu::record);
}

MainMenu::~MainMenu() = default;

void MainMenu::createMenus()
{
    QMenuBar* bar = form_.menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&Файл"));
    clicks(addCommand(file, "actionLoad", QStringLiteral("&Прочитать с файла"), QKeySequence::Open), form_.Button2);
    clicks(addCommand(file, "actionSave", QStringLiteral("&Сохранить в файл"), QKeySequence::Save), form_.Button1);
    file->addSeparator();
    connect(addCommand(file, "actionQuit", QStringLiteral("&Выход"), QKeySequence(Qt::CTRL | Qt::Key_Q)),
            &QAction::triggered, &form_, &QWidget::close);

    QMenu* network = bar->addMenu(QStringLiteral("&Сеть"));
    clicks(addCommand(network, "actionTrain", QStringLiteral("&Обучить сеть"), QKeySequence(Qt::CTRL | Qt::Key_T)),
           form_.Button3);
    clicks(addCommand(network, "actionRecognise", QStringLiteral("&Распознать"), QKeySequence(Qt::CTRL | Qt::Key_R)),
           form_.Button5);
    clicks(addCommand(network, "actionReset", QStringLiteral("О&чистить"), QKeySequence(Qt::CTRL | Qt::Key_L)),
           form_.Button6);
    clicks(
        addCommand(network, "actionShowWeights", QStringLiteral("Показать &веса"), QKeySequence(Qt::CTRL | Qt::Key_M)),
        form_.Button4);

    QMenu* edit = bar->addMenu(QStringLiteral("&Правка"));
    for (int sample = 0; sample < hopfield::kSamplePlanes; ++sample) {
        const QByteArray name = "actionTakeSample" + QByteArray::number(sample + 1);
        QAction* take = addCommand(edit, name.constData(), QStringLiteral("Взять образец &%1").arg(sample + 1),
                                   QKeySequence(Qt::CTRL | (Qt::Key_1 + sample)));
        connect(take, &QAction::triggered, this, [this, sample] { takeSample(sample); });
    }
    edit->addSeparator();
    connect(addCommand(edit, "actionAddNoise", QStringLiteral("Добавить &шум…"), QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, &MainMenu::askForNoise);

    QMenu* view = bar->addMenu(QStringLiteral("&Вид"));
    connect(addCommand(view, "actionTrace", QStringLiteral("&Ход распознавания"),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)),
            &QAction::triggered, this, &MainMenu::showTrace);
    connect(addCommand(view, "actionMemoryTest", QStringLiteral("&Проверка памяти"),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M)),
            &QAction::triggered, this, &MainMenu::showMemoryTest);

    QMenu* help = bar->addMenu(QStringLiteral("Спр&авка"));
    connect(addCommand(help, "actionAbout", QStringLiteral("&О программе"), QKeySequence::HelpContents),
            &QAction::triggered, this, &MainMenu::showAbout);
}

void MainMenu::takeSample(int sample)
{
    hopfield::drawSampleAsInput(memory_, sample);
    form_.inputRedrawn(QStringLiteral("взят образец %1").arg(sample + 1));
}

void MainMenu::askForNoise()
{
    NoiseDialog dialog(noiseFlips_, nextNoiseSeed_, &form_);
    if (dialog.exec() == QDialog::Accepted)
        addNoise(dialog.flips(), dialog.seed());
}

void MainMenu::addNoise(int flips, std::uint32_t seed)
{
    noiseFlips_ = flips;
    nextNoiseSeed_ = seed + 1;
    hopfield::addInputNoise(memory_, flips, seed);
    form_.inputRedrawn(QStringLiteral("шум: %1 из 64 клеток, зерно %2").arg(flips).arg(seed));
}

void MainMenu::showTrace()
{
    if (!traceWindow_) {
        traceWindow_ = std::make_unique<TraceWindow>(memory_, trace_);
        traceWindow_->move(form_.frameGeometry().topRight() + QPoint(kWindowGap, 0));
    }
    present(traceWindow_.get());
}

void MainMenu::showMemoryTest()
{
    if (!memoryTestWindow_)
        memoryTestWindow_ = std::make_unique<MemoryTestWindow>(memory_);
    present(memoryTestWindow_.get());
}

void MainMenu::showAbout()
{
    if (!aboutBox_) {
        aboutBox_ = new QMessageBox(QMessageBox::Information, QStringLiteral("О программе"),
                                    QStringLiteral("hopfield64 " HOPFIELD_VERSION "\n\n"
                                                   "Ассоциативная память Хопфилда на образцах 8 × 8: "
                                                   "64 нейрона, правило Хебба, синхронный шаг.\n\n"
                                                   "Распространяется по лицензии MIT."),
                                    QMessageBox::Ok, &form_);
        aboutBox_->setTextFormat(Qt::PlainText);
        aboutBox_->setAttribute(Qt::WA_DeleteOnClose);
    }
    aboutBox_->open();
}

void MainMenu::record(hopfield::TraceEvent event, hopfield::Branch branch, const QString& note)
{
    trace_.record(event, memory_, branch, note.toStdString());
    if (traceWindow_)
        traceWindow_->traceChanged();
    if (memoryTestWindow_ && event == hopfield::TraceEvent::SamplesChanged)
        memoryTestWindow_->samplesChanged();
}
