#include "ui/main_window/main_menu.h"

#include "model/input_drawings.h"
#include "ui/companion_windows.h"
#include "ui/language.h"
#include "ui/main_window/noise_dialog.h"
#include "ui/menu_scroll_area.h"

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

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
                   hopfield::AssociativeMemory& memory)
    : QObject(&window)
    , window_(window)
    , memory_(memory)
{
    setObjectName(QStringLiteral("mainMenu"));
    createMenus(buttons, windows);
}

void MainMenu::createMenus(const FormButtons& buttons, CompanionWindows& windows)
{
    QMenuBar* bar = window_.menuBar();
    QMenu* file = bar->addMenu(tr("&Файл"));
    clicks(addCommand(file, "actionLoad", tr("&Прочитать с файла"), QKeySequence::Open), buttons.load);
    clicks(addCommand(file, "actionSave", tr("&Сохранить в файл"), QKeySequence::Save), buttons.save);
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

    QMenu* edit = bar->addMenu(tr("&Правка"));
    for (int sample = 0; sample < hopfield::kSamplePlanes; ++sample) {
        const QByteArray name = "actionTakeSample" + QByteArray::number(sample + 1);
        QAction* take = addCommand(edit, name.constData(), tr("Взять образец &%1").arg(sample + 1),
                                   QKeySequence(Qt::CTRL | (Qt::Key_1 + sample)));
        connect(take, &QAction::triggered, this, [this, sample] { takeSample(sample); });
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
    view->addSeparator();
    addLanguageMenu(view->addMenu(tr("&Язык")));

    QMenu* help = bar->addMenu(tr("Спр&авка"));
    connect(addCommand(help, "actionAbout", tr("&О программе"), QKeySequence::HelpContents), &QAction::triggered, this,
            &MainMenu::showAbout);
}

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
        connect(action, &QAction::triggered, this, [this, language = language] { chooseLanguage(language); });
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
    hopfield::drawSampleAsInput(memory_, sample);
    emit inputRedrawn(tr("взят образец %1").arg(sample + 1));
}

void MainMenu::askForNoise()
{
    NoiseDialog dialog(noiseFlips_, nextNoiseSeed_, &window_);
    if (dialog.exec() == QDialog::Accepted)
        addNoise(dialog.flips(), dialog.seed());
}

void MainMenu::addNoise(int flips, std::uint32_t seed)
{
    noiseFlips_ = flips;
    nextNoiseSeed_ = seed + 1;
    hopfield::addInputNoise(memory_, flips, seed);
    emit inputRedrawn(tr("шум: %1 из 64 клеток, зерно %2").arg(flips).arg(seed));
}

void MainMenu::showAbout()
{
    if (!aboutBox_) {
        aboutBox_ = new QMessageBox(QMessageBox::Information, tr("О программе"),
                                    tr("hopfield64 %1\n\n"
                                       "Ассоциативная память Хопфилда на образцах 8 × 8: "
                                       "64 нейрона, правило Хебба, синхронный шаг.\n\n"
                                       "Распространяется по лицензии MIT.")
                                        .arg(QStringLiteral(HOPFIELD_VERSION)),
                                    QMessageBox::Ok, &window_);
        aboutBox_->setTextFormat(Qt::PlainText);
        aboutBox_->setAttribute(Qt::WA_DeleteOnClose);
    }
    aboutBox_->open();
}
