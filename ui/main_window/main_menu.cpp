#include "ui/main_window/main_menu.h"

#include "model/input_drawings.h"
#include "ui/companion_windows.h"
#include "ui/export/whole_name_dialog.h"
#include "ui/language.h"
#include "ui/main_window/edit_history.h"
#include "ui/main_window/help_window.h"
#include "ui/main_window/noise_dialog.h"
#include "ui/menu_scroll_area.h"
#include "ui/sample_picture.h"

#include <QAction>
#include <QActionGroup>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include <limits>

namespace {

QAction* addCommand(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

// The menu runs the button's own handler.
void clicks(QAction* action, QPushButton* button)
{
    QObject::connect(action, &QAction::triggered, button, &QPushButton::click);
}

}  // namespace

MainMenu::MainMenu(MenuScrollArea& window, const FormButtons& buttons, CompanionWindows& windows,
                   hopfield::AssociativeMemory& memory, EditHistory& history)
    : QObject(&window)
    , window_(window)
    , memory_(memory)
    , history_(history)
{
    setObjectName(QStringLiteral("mainMenu"));
    createMenus(buttons, windows);
    showSamplePictures();
}

MainMenu::~MainMenu() = default;

void MainMenu::createMenus(const FormButtons& buttons, CompanionWindows& windows)
{
    QMenuBar* bar = window_.menuBar();
    QMenu* file = bar->addMenu(tr("&Файл"));
    clicks(addCommand(file, "actionLoad", tr("&Прочитать с файла"), QKeySequence::Open), buttons.load);
    clicks(addCommand(file, "actionSave", tr("&Сохранить в файл"), QKeySequence::Save), buttons.save);
    addSampleFileDialogs(file);
    file->addSeparator();
    connect(addCommand(file, "actionQuit", tr("&Выход"), QKeySequence(Qt::CTRL | Qt::Key_Q)), &QAction::triggered,
            &window_, &QWidget::close);

    QMenu* network = bar->addMenu(tr("&Сеть"));
    clicks(addCommand(network, "actionTrain", tr("&Обучить сеть"), QKeySequence(Qt::CTRL | Qt::Key_T)), buttons.train);
    clicks(addCommand(network, "actionRecognise", tr("&Распознать"), QKeySequence(Qt::CTRL | Qt::Key_R)),
           buttons.recognise);
    clicks(addCommand(network, "actionReset", tr("О&чистить"), QKeySequence(Qt::CTRL | Qt::Key_L)), buttons.reset);
    clicks(addCommand(network, "actionShowWeights", tr("Показать &веса"), QKeySequence(Qt::CTRL | Qt::Key_M)),
           buttons.showWeights);
    addUpdateCommands(network);

    QMenu* edit = bar->addMenu(tr("&Правка"));
    addUndoCommands(edit);
    for (int sample = 0; sample < hopfield::kSamplePlanes; ++sample) {
        const QByteArray name = "actionTakeSample" + QByteArray::number(sample + 1);
        QAction* take = addCommand(edit, name.constData(), tr("Взять образец &%1").arg(sample + 1),
                                   QKeySequence(Qt::CTRL | (Qt::Key_1 + sample)));
        connect(take, &QAction::triggered, this, [this, sample] { takeSample(sample); });
        takeActions_[sample] = take;
    }
    edit->addSeparator();
    connect(addCommand(edit, "actionAddNoise", tr("Добавить &шум…"), QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, &MainMenu::askForNoise);

    QMenu* view = bar->addMenu(tr("&Вид"));
    connect(addCommand(view, "actionTrace", tr("&Ход распознавания"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)),
            &QAction::triggered, &windows, &CompanionWindows::showTrace);
    connect(
        addCommand(view, "actionMemoryTest", tr("&Проверка памяти"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M)),
        &QAction::triggered, &windows, &CompanionWindows::showMemoryTest);
    connect(addCommand(view, "actionCapacity", tr("&Ёмкость сети"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)),
            &QAction::triggered, &windows, &CompanionWindows::showCapacity);
    view->addSeparator();
    addLanguageMenu(view->addMenu(tr("&Язык")));

    addHelpCommands(bar->addMenu(tr("Спр&авка")));
}

// The actions follow the stack: each names the step it takes back or does
// again, in a whole sentence of the window's language.
void MainMenu::addUndoCommands(QMenu* edit)
{
    QUndoStack& stack = history_.stack();
    QAction* undo = addCommand(edit, "actionUndo", QString(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = addCommand(edit, "actionRedo", QString(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    const auto nameUndo = [undo](const QString& step) {
        undo->setText(step.isEmpty() ? tr("&Отменить") : tr("&Отменить %1").arg(step));
    };
    const auto nameRedo = [redo](const QString& step) {
        redo->setText(step.isEmpty() ? tr("&Повторить") : tr("&Повторить %1").arg(step));
    };
    nameUndo(stack.undoText());
    nameRedo(stack.redoText());
    undo->setEnabled(stack.canUndo());
    redo->setEnabled(stack.canRedo());
    connect(&stack, &QUndoStack::undoTextChanged, undo, nameUndo);
    connect(&stack, &QUndoStack::redoTextChanged, redo, nameRedo);
    connect(&stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(undo, &QAction::triggered, &stack, &QUndoStack::undo);
    connect(redo, &QAction::triggered, &stack, &QUndoStack::redo);
    edit->addSeparator();
}

void MainMenu::addHelpCommands(QMenu* help)
{
    connect(addCommand(help, "actionHelp", tr("&Как пользоваться"), QKeySequence(Qt::Key_F1)), &QAction::triggered,
            this, &MainMenu::showHelp);
    connect(addCommand(help, "actionAbout", tr("&О программе"), QKeySequence()), &QAction::triggered, this,
            &MainMenu::showAbout);
}

// Beside the fixed ss.txt of the buttons, any file of samples, chosen in a
// dialog. A name saved without a suffix takes ".txt"; the open dialog lists
// every file at first, so that a file of samples named otherwise is found.
// The keys are set here, as the desktop's standard Save As may have none.
void MainMenu::addSampleFileDialogs(QMenu* file)
{
    const QString allFiles = tr("Все файлы (*)");
    const QString filters = tr("Образцы (*.txt)") + QStringLiteral(";;") + allFiles;
    connect(
        addCommand(file, "actionOpenSamples", tr("&Открыть образцы…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)),
        &QAction::triggered, this, [this, filters, allFiles] {
            const QString fileName = askOpenFileName(&window_, tr("Открыть образцы"), filters, allFiles);
            if (!fileName.isEmpty())
                emit openSamplesChosen(fileName);
        });
    connect(addCommand(file, "actionSaveSamplesAs", tr("Сохранить образцы &как…"),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            &QAction::triggered, this, [this, filters] {
                const QString fileName = askSaveFileName(&window_, tr("Сохранить образцы как"),
                                                         QString::fromLatin1(hopfield::kSampleFileName), filters);
                if (!fileName.isEmpty())
                    emit saveSamplesAsChosen(fileName);
            });
}

void MainMenu::showSamplePictures()
{
    for (int sample = 0; sample < hopfield::kSamplePlanes; ++sample)
        takeActions_[sample]->setIcon(samplePictureIcon(memory_.sample(sample)));
}

// Which update a press makes, a choice of two, and the seed of the
// asynchronous orders, which the command shows.
void MainMenu::addUpdateCommands(QMenu* network)
{
    network->addSeparator();
    auto* modes = new QActionGroup(network);
    synchronousAction_ = addCommand(network, "actionSynchronous", tr("&Синхронное обновление"), {});
    asynchronousAction_ = addCommand(network, "actionAsynchronous", tr("&Асинхронное обновление"), {});
    for (QAction* choice : {synchronousAction_, asynchronousAction_}) {
        choice->setCheckable(true);
        modes->addAction(choice);
    }
    connect(synchronousAction_, &QAction::triggered, this,
            [this] { setUpdateMode(hopfield::UpdateMode::Synchronous); });
    connect(asynchronousAction_, &QAction::triggered, this,
            [this] { setUpdateMode(hopfield::UpdateMode::Asynchronous); });
    setUpdateMode(memory_.updateMode());
    updateSeedAction_ = addCommand(network, "actionUpdateSeed", QString(), {});
    connect(updateSeedAction_, &QAction::triggered, this, &MainMenu::askForUpdateSeed);
    showUpdateSeed();
}

void MainMenu::setUpdateMode(hopfield::UpdateMode mode)
{
    memory_.setUpdateMode(mode);
    (mode == hopfield::UpdateMode::Synchronous ? synchronousAction_ : asynchronousAction_)->setChecked(true);
}

void MainMenu::askForUpdateSeed()
{
    bool accepted = false;
    const int seed = QInputDialog::getInt(&window_, tr("Зерно порядка"), tr("Зерно порядка асинхронного обновления:"),
                                          static_cast<int>(memory_.updateSeed()), 0, std::numeric_limits<int>::max(), 1,
                                          &accepted);
    if (accepted)
        setUpdateSeed(static_cast<std::uint32_t>(seed));
}

void MainMenu::setUpdateSeed(std::uint32_t seed)
{
    memory_.setUpdateSeed(seed);
    showUpdateSeed();
}

void MainMenu::showUpdateSeed() { updateSeedAction_->setText(tr("&Зерно порядка: %1…").arg(memory_.updateSeed())); }

// Each language is named in itself, so that a reader of either finds it.
// The window's texts change at the next start: every text is made once.
void MainMenu::addLanguageMenu(QMenu* menu)
{
    auto* languages = new QActionGroup(menu);
    struct Choice {
        Language language;
        const char* objectName;
        QString name;
    };
    const Choice choices[] = {{Language::Russian, "actionRussian", QStringLiteral("Русский")},
                              {Language::English, "actionEnglish", QStringLiteral("English")}};
    for (const auto& [language, objectName, name] : choices) {
        QAction* action = menu->addAction(name);
        action->setObjectName(QLatin1String(objectName));
        action->setCheckable(true);
        action->setChecked(language == installedLanguage());
        action->setStatusTip(tr("Язык окна сменится при следующем запуске."));
        languages->addAction(action);
        connect(action, &QAction::triggered, this, [this, chosen = language] { chooseLanguage(chosen); });
    }
}

void MainMenu::chooseLanguage(Language language)
{
    saveLanguageChoice(language);
    if (language == installedLanguage() || languageNote_)
        return;
    languageNote_ = new QMessageBox(QMessageBox::Information, tr("Язык"),
                                    tr("Язык окна сменится при следующем запуске."), QMessageBox::Ok, &window_);
    languageNote_->setAttribute(Qt::WA_DeleteOnClose);
    languageNote_->open();
}

void MainMenu::takeSample(int sample)
{
    history_.editDrawing(tr("взятие образца %1").arg(sample + 1),
                         [this, sample] { hopfield::drawSampleAsInput(memory_, sample); });
    emit inputRedrawn(tr("взят образец %1").arg(sample + 1));
    emit sampleTaken(sample);
}

// One dialog, made when first asked for: Qt keeps a little of every dialog it
// has shown, even once deleted.
void MainMenu::askForNoise()
{
    if (!noiseDialog_)
        noiseDialog_ = new NoiseDialog(noiseFlips_, nextNoiseSeed_, &window_);
    else
        noiseDialog_->offer(noiseFlips_, nextNoiseSeed_);
    if (noiseDialog_->exec() == QDialog::Accepted)
        addNoise(noiseDialog_->flips(), noiseDialog_->seed());
}

void MainMenu::addNoise(int flips, std::uint32_t seed)
{
    noiseFlips_ = flips;
    nextNoiseSeed_ = seed + 1;
    history_.editDrawing(tr("добавление шума"), [this, flips, seed] { hopfield::addInputNoise(memory_, flips, seed); });
    emit inputRedrawn(tr("шум: %1 из 64 клеток, зерно %2").arg(flips).arg(seed));
}

void MainMenu::showAbout()
{
    if (!aboutBox_) {
        aboutBox_ = new QMessageBox(QMessageBox::Information, tr("О программе"),
                                    tr("hopfield64 %1\n\n"
                                       "Ассоциативная память Хопфилда на образцах 8 × 8: "
                                       "64 нейрона, правило Хебба, синхронное или асинхронное обновление.\n\n"
                                       "Распространяется по лицензии MIT.")
                                            .arg(QStringLiteral(HOPFIELD_VERSION))
                                        + QStringLiteral("\n\n" HOPFIELD_HOMEPAGE),
                                    QMessageBox::Ok, &window_);
        aboutBox_->setTextFormat(Qt::PlainText);
        aboutBox_->setAttribute(Qt::WA_DeleteOnClose);
    }
    aboutBox_->open();
}

void MainMenu::showHelp()
{
    if (!helpWindow_)
        helpWindow_ = std::make_unique<HelpWindow>();
    helpWindow_->present();
}
