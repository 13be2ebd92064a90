/*
 * Fills a menu with two submenus of exclusive choices and a threshold command, and keeps them in
 * step with the document. A chosen action only calls the document's setter. The check marks and
 * the threshold's text are set from the document's memory, when its signals arrive and once at
 * construction. The tables of values and the arrays of actions are matched by index, so both must
 * keep the same order.
 */
#include "ui/main_window/rule_menus.h"

#include "ui/main_window/dynamics_question.h"
#include "ui/memory_document.h"

#include <QActionGroup>
#include <QMenu>

namespace {

using hopfield::LearningRule;
using hopfield::SelfConnections;

// The order is that of ruleActions_: index 1 is Storkey in both. A rule added here needs its
// action at the same place there and a larger array in the header.
constexpr std::array kRules
    = {LearningRule::Hebb, LearningRule::Storkey, LearningRule::Projection, LearningRule::Covariance};
constexpr std::array kSelfConnections = {SelfConnections::Zero, SelfConnections::Keep};

// A submenu of choices, one of which is checked.
QMenu* addChoiceMenu(QMenu& parent, const char* name, const QString& title)
{
    QMenu* menu = parent.addMenu(title);
    menu->setObjectName(QLatin1String(name));
    menu->setToolTipsVisible(true);
    // The group is exclusive by default, so checking one action unchecks the others. The menu owns
    // it, and addChoice() finds it there.
    new QActionGroup(menu);
    return menu;
}

QAction* addChoice(QMenu* menu, const char* name, const QString& caption, const QString& tip)
{
    // Relies on the menu having come from addChoiceMenu(), which gives it the one group as a
    // direct child.
    auto* group = menu->findChild<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly);
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    action->setToolTip(tip);
    action->setStatusTip(tip);
    group->addAction(action);
    return action;
}

}  // namespace

RuleMenus::RuleMenus(QMenu& network, QWidget& window, MemoryDocument& document)
    : QObject(&network)
    , document_(document)
{
    QMenu* rules = addChoiceMenu(network, "menuLearningRule", tr("Прав&ило обучения"));
    ruleActions_ = {
        addChoice(rules, "actionRuleHebb", tr("&Хебба"), tr("Сумма произведений образцов, целые веса")),
        addChoice(rules, "actionRuleStorkey", tr("&Сторки"),
                  tr("Образец за образцом, с поправкой на поля: запоминает больше образцов")),
        addChoice(rules, "actionRuleProjection", tr("&проекционное"),
                  tr("Через псевдообратную матрицу: каждый независимый образец — неподвижная точка")),
        addChoice(rules, "actionRuleCovariance", tr("&ковариационное"),
                  tr("Хебба на клетках за вычетом их среднего, с порогом: для образцов со смещением")),
    };
    QMenu* self = addChoiceMenu(network, "menuSelfConnections", tr("Связь &нейрона с собой"));
    selfConnectionActions_ = {
        addChoice(self, "actionSelfConnectionsZero", tr("&обнулить"), tr("Веса w(i, i) равны 0")),
        addChoice(self, "actionSelfConnectionsKeep", tr("о&ставить"),
                  tr("Веса w(i, i) остаются такими, какими их даёт правило")),
    };
    // Connected to triggered, which setChecked() does not emit, so showTraining() can set the
    // marks without calling the setters again. The index is captured by value, since the loop's
    // variable is gone when the action is chosen.
    for (std::size_t index = 0; index < kRules.size(); ++index)
        connect(ruleActions_[index], &QAction::triggered, &document_,
                [this, index] { document_.setRule(kRules[index]); });
    for (std::size_t index = 0; index < kSelfConnections.size(); ++index)
        connect(selfConnectionActions_[index], &QAction::triggered, &document_,
                [this, index] { document_.setSelfConnections(kSelfConnections[index]); });
    thresholdAction_ = network.addAction(QString());
    thresholdAction_->setObjectName(QStringLiteral("actionThreshold"));
    thresholdAction_->setStatusTip(tr("Поле ниже порога гасит нейрон; только для ковариационного правила"));
    // The lambda keeps a reference to the window itself, which must live as long as the command
    // can be chosen.
    connect(thresholdAction_, &QAction::triggered, &document_, [this, &window] { askForThreshold(window, document_); });
    connect(&document_, &MemoryDocument::trainingChanged, this, &RuleMenus::showTraining);
    // The threshold is read from the memory's dynamics, not from its training, so it has a signal
    // of its own to follow.
    connect(&document_, &MemoryDocument::updateModeChanged, this, &RuleMenus::showThreshold);
    // Marks the current choices and gives the threshold action its text, empty until now.
    showTraining();
}

void RuleMenus::showTraining()
{
    const hopfield::Training& training = document_.memory().training();
    // Exactly the action whose rule equals the memory's is checked: with Storkey the second one
    // is, and the other three are cleared.
    for (std::size_t index = 0; index < kRules.size(); ++index)
        ruleActions_[index]->setChecked(kRules[index] == training.rule);
    for (std::size_t index = 0; index < kSelfConnections.size(); ++index)
        selfConnectionActions_[index]->setChecked(kSelfConnections[index] == training.selfConnections);
    // Whether the threshold can be chosen depends on the rule, so a change of training refreshes
    // it too.
    showThreshold();
}

void RuleMenus::showThreshold()
{
    thresholdAction_->setEnabled(document_.memory().training().rule == LearningRule::Covariance);
    thresholdAction_->setText(tr("Поро&г θ: %1…").arg(document_.memory().dynamics().threshold));
}
