/*
 * Builds the main window's menu bar and keeps the actions that display state in step with the
 * program. createMenus lays out the menus in the order they appear, handing groups of commands to
 * helper methods; an action presses an existing button, asks something in a dialog, or calls the
 * document, the history or a window. Some actions are kept in members, and the show methods write
 * icons, marks and captions to them when the document signals a change. The menus therefore have
 * to be built before the first refresh and before those signals are connected.
 */
#include "ui/main_window/main_menu.h"

#include "files/program_settings.h"
#include "ui/export/whole_name_dialog.h"
#include "ui/main_window/dynamics_question.h"
#include "ui/main_window/edit_history.h"
#include "ui/main_window/grid_commands.h"
#include "ui/main_window/language_choice.h"
#include "ui/main_window/noise_command.h"
#include "ui/main_window/program_help.h"
#include "ui/main_window/random_set_dialog.h"
#include "ui/main_window/rule_menus.h"
#include "ui/main_window/sample_files.h"
#include "ui/main_window/sample_sets.h"
#include "ui/main_window/update_seed_question.h"
#include "ui/main_window/worksheet_menu.h"
#include "ui/main_window/worksheet_steps.h"
#include "ui/memory_document.h"
#include "ui/menu_scroll_area.h"
#include "ui/presentation_size.h"
#include "ui/program/companion_windows.h"
#include "ui/program/language.h"
#include "ui/sample_picture.h"

#include "samples/builtin_sets.h"
#include "samples/drawn_samples.h"

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>
#include <QPushButton>

namespace {

// An empty key sequence leaves the command without a shortcut. The object name is copied from
// `name`, so a caller may pass the data of a local QByteArray.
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
    // A click does nothing while the button is disabled, so the menu command cannot run what the
    // button refuses.
    QObject::connect(action, &QAction::triggered, button, &QPushButton::click);
}

}  // namespace

MainMenu::MainMenu(MenuScrollArea& window, const FormButtons& buttons, CompanionWindows& windows,
                   MemoryDocument& document, EditHistory& history, SampleFiles& sampleFiles,
                   PresentationSize& presentation, GridCommands& gridCommands)
    : QObject(&window)
    , window_(window)
    , document_(document)
    , history_(history)
    , sampleFiles_(sampleFiles)
    , presentation_(presentation)
    , noise_(new NoiseCommand(history, window))
    , help_(new ProgramHelp(window, windows))
    , language_(new LanguageChoice(window))
{
    setObjectName(QStringLiteral("mainMenu"));
    // The commands made in the initialiser list have to exist by now, because createMenus connects
    // actions to them.
    createMenus(buttons, windows, gridCommands);
    // Needs the takeActions_ that createMenus has filled. Later changes arrive through the signals
    // connected below.
    showSamplePictures();
    connect(&document_, &MemoryDocument::samplesChanged, this, &MainMenu::showSamplePictures);
    connect(&document_, &MemoryDocument::trained, this, &MainMenu::showSamplePictures);
    connect(&document_, &MemoryDocument::updateModeChanged, this, &MainMenu::showUpdateMode);
    connect(&document_, &MemoryDocument::updateSeedChanged, this, &MainMenu::showUpdateSeed);
}

void MainMenu::createMenus(const FormButtons& buttons, CompanionWindows& windows, GridCommands& gridCommands)
{
    QMenuBar* bar = window_.menuBar();
    QMenu* file = bar->addMenu(tr("&Файл"));
    clicks(addCommand(file, "actionLoad", tr("&Прочитать с файла"), QKeySequence::Open), buttons.load);
    clicks(addCommand(file, "actionSave", tr("&Сохранить в файл"), QKeySequence::Save), buttons.save);
    addSampleFileDialogs(file);
    file->addSeparator();
    addSetCommands(file);
    file->addSeparator();
    // Quitting closes the window as its own close button does, so whatever the window does on
    // closing still happens.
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
    gridCommands.addTo(edit);
    edit->addSeparator();
    addDrawingCommands(edit);

    QMenu* view = bar->addMenu(tr("&Вид"));
    for (std::size_t index = 0; index < windows.windows().size(); ++index) {
        const CompanionWindows::Window& window = windows.windows()[index];
        // The index is captured by value, as the loop variable is gone when the command runs.
        // `windows` is the connection's context, so the connection ends with it.
        connect(addCommand(view, window.actionName, window.caption, window.shortcut), &QAction::triggered, &windows,
                [&windows, index] { windows.show(index); });
    }
    view->addSeparator();
    addPresentationSizeCommands(view);
    view->addSeparator();
    addLanguageMenu(view->addMenu(tr("&Язык")));

    // The buttons and windows are passed on because the worksheets in this menu act through them.
    addHelpCommands(bar->addMenu(tr("Спр&авка")), buttons, windows);
}

// The actions follow the stack: each names the step it takes back or does
// again, in a whole sentence of the window's language.
void MainMenu::addUndoCommands(QMenu* edit)
{
    QUndoStack& stack = history_.stack();
    QAction* undo = addCommand(edit, "actionUndo", QString(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = addCommand(edit, "actionRedo", QString(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    // The step's text is empty when there is nothing to undo, and then the bare verb is shown;
    // otherwise the step's name follows the verb.
    const auto nameUndo = [undo](const QString& step) {
        undo->setText(step.isEmpty() ? tr("&Отменить") : tr("&Отменить %1").arg(step));
    };
    const auto nameRedo = [redo](const QString& step) {
        redo->setText(step.isEmpty() ? tr("&Повторить") : tr("&Повторить %1").arg(step));
    };
    // The stack's signals report changes only, so the texts and enabled states of the start are
    // set by hand.
    nameUndo(stack.undoText());
    nameRedo(stack.redoText());
    undo->setEnabled(stack.canUndo());
    redo->setEnabled(stack.canRedo());
    // The action is the receiver, so the connection ends with it and the lambda never uses its
    // pointer afterwards.
    connect(&stack, &QUndoStack::undoTextChanged, undo, nameUndo);
    connect(&stack, &QUndoStack::redoTextChanged, redo, nameRedo);
    connect(&stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(undo, &QAction::triggered, &stack, &QUndoStack::undo);
    connect(redo, &QAction::triggered, &stack, &QUndoStack::redo);
    edit->addSeparator();
}

void MainMenu::addDrawingCommands(QMenu* edit)
{
    for (int sample = 0; sample < hopfield::kSamplePlanes; ++sample) {
        const QByteArray name = "actionTakeSample" + QByteArray::number(sample + 1);
        // The digit keys have consecutive codes, so sample 0 gets Ctrl+1 and sample 7 gets Ctrl+8,
        // matching the number in the caption.
        QAction* take = addCommand(edit, name.constData(), tr("Взять образец &%1").arg(sample + 1),
                                   QKeySequence(Qt::CTRL | (Qt::Key_1 + sample)));
        connect(take, &QAction::triggered, &history_, [this, sample] { history_.takeSample(sample); });
        // Kept by plane number, so that showSamplePictures can give the command its sample's
        // picture.
        takeActions_[sample] = take;
    }
    edit->addSeparator();
    connect(addCommand(edit, "actionAddNoise", tr("Добавить &шум…"), QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, noise_, &NoiseCommand::ask);
}

// Every window larger or smaller together, a step at a time; Ctrl+= is
// Ctrl++ on a keyboard whose plus needs Shift.
void MainMenu::addPresentationSizeCommands(QMenu* view)
{
    QAction* larger = addCommand(view, "actionLarger", tr("&Крупнее"), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    // This replaces the single shortcut set by addCommand. The first of the list is the one the
    // menu shows.
    larger->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* smaller = addCommand(view, "actionSmaller", tr("&Мельче"), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QAction* usual = addCommand(view, "actionUsualSize", tr("&Обычный размер"), QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(larger, &QAction::triggered, &presentation_, &PresentationSize::larger);
    connect(smaller, &QAction::triggered, &presentation_, &PresentationSize::smaller);
    connect(usual, &QAction::triggered, &presentation_, &PresentationSize::usual);
    // Relies on kPresentationSizes rising from front to back, with the usual size in front. At the
    // usual size both "smaller" and "usual" are therefore disabled, and at the last size "larger"
    // is.
    const auto showSize = [larger, smaller, usual](int percent) {
        larger->setEnabled(percent < hopfield::kPresentationSizes.back());
        smaller->setEnabled(percent > hopfield::kPresentationSizes.front());
        usual->setEnabled(percent != hopfield::kPresentationSizes.front());
    };
    // `changed` tells of later changes only, so the present size is applied once here.
    showSize(presentation_.percent());
    connect(&presentation_, &PresentationSize::changed, this, showSize);
}

// The worksheets' steps act as the menus and the buttons do.
void MainMenu::addHelpCommands(QMenu* help, const FormButtons& buttons, CompanionWindows& windows)
{
    connect(addCommand(help, "actionHelp", tr("&Как пользоваться"), QKeySequence(Qt::Key_F1)), &QAction::triggered,
            help_, &ProgramHelp::showHelp);
    // The steps come before the worksheet menu, which is given a reference to them. They share the
    // NoiseCommand that the edit menu runs.
    auto* steps = new WorksheetSteps(document_, history_, *noise_, windows, buttons, this);
    new WorksheetMenu(*help->addMenu(tr("&Упражнения")), window_, *steps, windows, sampleFiles_.folderBound());
    connect(addCommand(help, "actionAbout", tr("&О программе"), QKeySequence()), &QAction::triggered, help_,
            &ProgramHelp::showAbout);
}

// Beside the fixed ss.txt of the buttons, any file of samples, chosen in a
// dialog. A name saved without a suffix takes ".txt"; the open dialog lists
// every file at first, so that a file of samples named otherwise is found.
// The keys are set here, as the desktop's standard Save As may have none.
void MainMenu::addSampleFileDialogs(QMenu* file)
{
    const QString allFiles = tr("Все файлы (*)");
    const QString filters = tr("Образцы (*.txt)") + QStringLiteral(";;") + allFiles;
    // The lambda keeps its own copies of the filter texts, because the locals are gone when the
    // command runs.
    connect(
        addCommand(file, "actionOpenSamples", tr("&Открыть образцы…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)),
        &QAction::triggered, this, [this, filters, allFiles] {
            const QString fileName = askOpenFileName(&window_, tr("Открыть образцы"), filters, allFiles);
            // An empty name means that the dialog was cancelled, and nothing is opened.
            if (!fileName.isEmpty())
                sampleFiles_.openSamples(fileName);
        });
    connect(addCommand(file, "actionSaveSamplesAs", tr("Сохранить образцы &как…"),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            &QAction::triggered, this, [this, filters] {
                // The dialog suggests the fixed sample file's name; the user may keep it or type
                // another.
                const QString fileName = askSaveFileName(&window_, tr("Сохранить образцы как"),
                                                         QString::fromLatin1(hopfield::kSampleFileName), filters);
                if (!fileName.isEmpty())
                    sampleFiles_.saveSamplesAs(fileName);
            });
}

// A new set replaces all eight samples in one step, which Правка takes back.
void MainMenu::addSetCommands(QMenu* file)
{
    connect(addCommand(file, "actionNewSet", tr("&Новый набор"), {}), &QAction::triggered, &history_,
            [this] { history_.replaceSet(tr("новый набор"), hopfield::clearedSamplePlanes()); });
    connect(addCommand(file, "actionRandomSet", tr("Слу&чайный набор…"), {}), &QAction::triggered, this, [this] {
        // Opens with the last accepted choice. lastRandomSet_ is written only after OK, so
        // cancelling keeps both the samples and the remembered share and seed.
        RandomSetDialog dialog(lastRandomSet_, &window_);
        if (dialog.exec() != QDialog::Accepted)
            return;
        lastRandomSet_ = dialog.choice();
        useRandomSet(history_, lastRandomSet_.share, lastRandomSet_.seed);
    });
    QMenu* builtin = file->addMenu(tr("&Встроенные наборы"));
    builtin->setObjectName(QStringLiteral("menuBuiltinSets"));
    // The lambda below keeps a reference to the set, so builtinSets has to hand out storage that
    // outlives the menu.
    for (const hopfield::BuiltinSet& set : hopfield::builtinSets()) {
        const QString caption = builtinSetCaption(set.name);
        // The name is passed with its length, so it need not end in a null character; QByteArray
        // adds the one that constData's reader needs.
        const QByteArray name = "actionBuiltinSet_" + QByteArray(set.name.data(), static_cast<int>(set.name.size()));
        connect(addCommand(builtin, name.constData(), caption, {}), &QAction::triggered, &history_,
                [this, &set] { useBuiltinSet(history_, set); });
    }
}

void MainMenu::showSamplePictures()
{
    // All the pictures are made again whichever sample changed, so the caller need not say which.
    for (int sample = 0; sample < hopfield::kSamplePlanes; ++sample)
        takeActions_[sample]->setIcon(samplePictureIcon(document_.memory().sample(sample)));
}

// The rule and its threshold, which update a press makes, and the seed of
// the random orders and the stochastic draws, which the command shows.
void MainMenu::addUpdateCommands(QMenu* network)
{
    network->addSeparator();
    new RuleMenus(*network, window_, document_);
    network->addSeparator();
    // A QActionGroup is exclusive by default: checking one mode unchecks the one before, which
    // showUpdateMode relies on.
    auto* modes = new QActionGroup(network);
    // The order has to match the numeric values of hopfield::UpdateMode, since the mode is cast to
    // an index both below and in showUpdateMode. The last entry, index 3, is the stochastic mode.
    updateActions_ = {
        addCommand(network, "actionSynchronous", tr("&Синхронное обновление"), {}),
        addCommand(network, "actionAsynchronous", tr("&Асинхронное обновление"), {}),
        addCommand(network, "actionSequential", tr("&Последовательное обновление"), {}),
        addCommand(network, "actionStochastic", tr("При &температуре T…"), {}),
    };
    updateActions_[2]->setStatusTip(tr("Нейроны по одному, от 0 до 63, при каждом нажатии"));
    // In this formula h = 0 gives a chance of 1/2, and h = T gives about 0.88.
    updateActions_[3]->setStatusTip(
        tr("Нейроны по одному в случайном порядке, каждый +1 с вероятностью 1 / (1 + e^(−2h/T))"));
    for (std::size_t index = 0; index < updateActions_.size(); ++index) {
        updateActions_[index]->setCheckable(true);
        modes->addAction(updateActions_[index]);
    }
    // These three modes need nothing more than their name. Connecting to `triggered` matters:
    // setChecked in showUpdateMode does not emit it, so showing a mode never sets it again.
    for (const auto mode :
         {hopfield::UpdateMode::Synchronous, hopfield::UpdateMode::Asynchronous, hopfield::UpdateMode::Sequential})
        connect(updateActions_[static_cast<int>(mode)], &QAction::triggered, &document_,
                [this, mode] { document_.setUpdateMode(mode); });
    // The stochastic mode needs a temperature as well, so its command asks for one instead of
    // setting the mode directly.
    connect(updateActions_[3], &QAction::triggered, &document_, [this] { askForTemperature(window_, document_); });
    // The menus are built before the constructor connects the document's signals, so the present
    // mode is shown by hand, and the seed likewise once its action exists.
    showUpdateMode(document_.memory().updateMode());
    updateSeedAction_ = addCommand(network, "actionUpdateSeed", QString(), {});
    connect(updateSeedAction_, &QAction::triggered, &document_, [this] { askForUpdateSeed(window_, document_); });
    showUpdateSeed(document_.memory().updateSeed());
}

// The stochastic order names its temperature.
void MainMenu::showUpdateMode(hopfield::UpdateMode mode)
{
    // Checking the new mode is enough, because the group clears the old mark. The tooltip is
    // renewed whichever mode is set.
    updateActions_[static_cast<int>(mode)]->setChecked(true);
    updateActions_[3]->setToolTip(tr("Температура сейчас: T = %1").arg(document_.memory().dynamics().temperature));
}

// The seed stands in the command's own caption, so it can be read without opening the question.
void MainMenu::showUpdateSeed(std::uint32_t seed) { updateSeedAction_->setText(tr("&Зерно порядка: %1…").arg(seed)); }

// Each language is named in itself, so that a reader of either finds it.
// The window's texts change at the next start: every text is made once.
void MainMenu::addLanguageMenu(QMenu* menu)
{
    // The exclusive group lets just one language carry the mark.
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
        // The mark starts on the language the window is shown in. Choosing the other moves it at
        // once, while the texts stay as they are.
        action->setChecked(language == installedLanguage());
        action->setStatusTip(tr("Язык окна сменится при следующем запуске."));
        languages->addAction(action);
        // The structured binding is copied into `chosen`, since C++17 does not let a lambda
        // capture such a name directly.
        connect(action, &QAction::triggered, language_, [this, chosen = language] { language_->choose(chosen); });
    }
}
