#include "ui/main_window/rule_menus.h"

#include "ui/main_window/dynamics_question.h"
#include "ui/memory_document.h"

#include <QActionGroup>
#include <QMenu>

namespace {

using hopfield::LearningRule;
using hopfield::SelfConnections;

constexpr std::array kRules
    = {LearningRule::Hebb, LearningRule::Storkey, LearningRule::Projection, LearningRule::Covariance};
constexpr std::array kSelfConnections = {SelfConnections::Zero, SelfConnections::Keep};

QAction* addChoice(QMenu* menu, QActionGroup* group, const char* name, const QString& caption, const QString& tip)
{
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
    QMenu* rules = network.addMenu(tr("Прав&ило обучения"));
    rules->setObjectName(QStringLiteral("menuLearningRule"));
    rules->setToolTipsVisible(true);
    auto* ruleGroup = new QActionGroup(rules);
    ruleActions_ = {
        addChoice(rules, ruleGroup, "actionRuleHebb", tr("&Хебба"), tr("Сумма произведений образцов, целые веса")),
        addChoice(rules, ruleGroup, "actionRuleStorkey", tr("&Сторки"),
                  tr("Образец за образцом, с поправкой на поля: запоминает больше образцов")),
        addChoice(rules, ruleGroup, "actionRuleProjection", tr("&проекционное"),
                  tr("Через псевдообратную матрицу: каждый независимый образец — неподвижная точка")),
        addChoice(rules, ruleGroup, "actionRuleCovariance", tr("&ковариационное"),
                  tr("Хебба на клетках за вычетом их среднего, с порогом: для образцов со смещением")),
    };
    QMenu* self = network.addMenu(tr("Связь &нейрона с собой"));
    self->setObjectName(QStringLiteral("menuSelfConnections"));
    self->setToolTipsVisible(true);
    auto* selfGroup = new QActionGroup(self);
    selfConnectionActions_ = {
        addChoice(self, selfGroup, "actionSelfConnectionsZero", tr("&обнулить"), tr("Веса w(i, i) равны 0")),
        addChoice(self, selfGroup, "actionSelfConnectionsKeep", tr("о&ставить"),
                  tr("Веса w(i, i) остаются такими, какими их даёт правило")),
    };
    for (std::size_t index = 0; index < kRules.size(); ++index)
        connect(ruleActions_[index], &QAction::triggered, &document_, [this, index] {
            hopfield::Training training = document_.memory().training();
            training.rule = kRules[index];
            document_.setTraining(training);
        });
    for (std::size_t index = 0; index < kSelfConnections.size(); ++index)
        connect(selfConnectionActions_[index], &QAction::triggered, &document_, [this, index] {
            hopfield::Training training = document_.memory().training();
            training.selfConnections = kSelfConnections[index];
            document_.setTraining(training);
        });
    thresholdAction_ = network.addAction(QString());
    thresholdAction_->setObjectName(QStringLiteral("actionThreshold"));
    thresholdAction_->setStatusTip(tr("Поле ниже порога гасит нейрон; только для ковариационного правила"));
    connect(thresholdAction_, &QAction::triggered, &document_, [this, &window] { askForThreshold(window, document_); });
    connect(&document_, &MemoryDocument::trainingChanged, this, &RuleMenus::showTraining);
    connect(&document_, &MemoryDocument::updateModeChanged, this, &RuleMenus::showThreshold);
    showTraining();
}

void RuleMenus::showTraining()
{
    const hopfield::Training& training = document_.memory().training();
    for (std::size_t index = 0; index < kRules.size(); ++index)
        ruleActions_[index]->setChecked(kRules[index] == training.rule);
    for (std::size_t index = 0; index < kSelfConnections.size(); ++index)
        selfConnectionActions_[index]->setChecked(kSelfConnections[index] == training.selfConnections);
    showThreshold();
}

void RuleMenus::showThreshold()
{
    thresholdAction_->setEnabled(document_.memory().training().rule == LearningRule::Covariance);
    thresholdAction_->setText(tr("Поро&г θ: %1…").arg(document_.memory().dynamics().threshold));
}
