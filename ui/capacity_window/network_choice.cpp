/*
 * Provides the controls that choose how a measured network learns and updates, and turns them into
 * the model's Training and Dynamics. The constructor builds the widgets on the page and sorts them
 * into two lists, which addRows() lays out as two rows. training() and dynamics() read the widgets
 * at each call, so no second copy of the choice exists. The combo boxes also decide which number
 * boxes are enabled.
 */
#include "ui/capacity_window/network_choice.h"

#include "ui/measuring_form.h"
#include "ui/measuring_panel.h"
#include "ui/recall_words.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using hopfield::LearningRule;
using hopfield::UpdateMode;

// The position here is the index in the rule box, so the order must match the names added in the
// constructor. Index 2, for example, is the projection rule.
constexpr LearningRule kRules[]
    = {LearningRule::Hebb, LearningRule::Storkey, LearningRule::Projection, LearningRule::Covariance};
// The update box is filled by walking this array, so its items follow any change of order here.
constexpr UpdateMode kOrders[]
    = {UpdateMode::Synchronous, UpdateMode::Asynchronous, UpdateMode::Sequential, UpdateMode::Stochastic};

}  // namespace

// The widgets are children of the page, as this object is itself. The temperature box starts at
// 0.01, which keeps T off zero, where the formula in its tooltip would divide by zero.
NetworkChoice::NetworkChoice(QWidget* page)
    : QObject(page)
    , ruleBox_(new QComboBox(page))
    , selfConnectionsBox_(selfConnectionsBox(page))
    , updateBox_(new QComboBox(page))
    , temperatureBox_(measuring_form::realBox(page, 0.01, 100, hopfield::kDefaultTemperature, 2))
    , thresholdBox_(measuring_form::realBox(page, -100000, 100000, 0, 2))
{
    measuring_form::name({{ruleBox_, "ruleBox"},
                          {updateBox_, "updateBox"},
                          {temperatureBox_, "temperatureBox"},
                          {thresholdBox_, "thresholdBox"}});
    ruleBox_->addItems({tr("Хебба"), tr("Сторки"), tr("проекционное"), tr("ковариационное")});
    ruleBox_->setToolTip(tr("Правило обучения сети, которую измеряют; у главного окна своё"));
    for (const UpdateMode mode : kOrders)
        updateBox_->addItem(recall_words::update(mode));
    updateBox_->setToolTip(tr("Синхронное: все нейроны сразу; асинхронное: по одному в случайном порядке; "
                              "последовательное: от нейрона 0 по порядку; стохастическое: по одному, "
                              "со случайностью при температуре T"));
    temperatureBox_->setToolTip(tr("Температура стохастического обновления: нейрон принимает +1 с "
                                   "вероятностью 1 / (1 + e^(−2h/T)); β = 2 — это T = 0.5"));
    thresholdBox_->setToolTip(tr("Порог ковариационного правила: поле ниже θ даёт −1"));
    ruleControls_ = {measuring_form::buddyLabel(tr("П&равило:"), ruleBox_),
                     ruleBox_,
                     measuring_form::buddyLabel(tr("С&вязь с собой:"), selfConnectionsBox_),
                     selfConnectionsBox_,
                     measuring_form::buddyLabel(tr("Поро&г θ:"), thresholdBox_),
                     thresholdBox_};
    orderControls_ = {measuring_form::buddyLabel(tr("О&бновление:"), updateBox_), updateBox_,
                      measuring_form::buddyLabel(tr("&T:"), temperatureBox_), temperatureBox_};
    // These two connections come before the ones to changed, and Qt calls slots in the order of
    // connection, so the number boxes are already enabled or disabled when listeners hear of a
    // change.
    connect(ruleBox_, &QComboBox::currentIndexChanged, this, &NetworkChoice::enableWhereRead);
    connect(updateBox_, &QComboBox::currentIndexChanged, this, &NetworkChoice::enableWhereRead);
    // Only the combo boxes report through changed; editing the temperature or the threshold does
    // not.
    for (const QComboBox* box : {ruleBox_, selfConnectionsBox_, updateBox_})
        connect(box, &QComboBox::currentIndexChanged, this, &NetworkChoice::changed);
    // The boxes were filled before the connections were made, so the first state has to be set by
    // hand.
    enableWhereRead();
}

// The panel's commands share the second row, after the update controls.
void NetworkChoice::addRows(QVBoxLayout& rows, const MeasuringPanel& panel) const
{
    rows.addLayout(measuring_form::row(ruleControls_));
    rows.addLayout(measuring_form::row(orderControls_ + panel.commands()));
}

// The index goes straight into the array, so the rule box must always have a current item. The
// constructor fills it, and nothing here clears it. The same holds for the update box in
// dynamics().
hopfield::Training NetworkChoice::training() const
{
    return {kRules[ruleBox_->currentIndex()], selfConnectionsOf(*selfConnectionsBox_)};
}

// Temperature and threshold are returned even while their boxes are disabled, and then keep the
// last value entered.
hopfield::Dynamics NetworkChoice::dynamics() const
{
    return {kOrders[updateBox_->currentIndex()], temperatureBox_->value(), thresholdBox_->value()};
}

void NetworkChoice::enableWhereRead()
{
    temperatureBox_->setEnabled(dynamics().mode == UpdateMode::Stochastic);
    thresholdBox_->setEnabled(training().rule == LearningRule::Covariance);
}

// A free function has no tr() of its own, so the translation context is named explicitly. The
// order of the items is what selfConnectionsOf() relies on: 0 zeroes the weights, 1 keeps them.
QComboBox* selfConnectionsBox(QWidget* page)
{
    auto* box = new QComboBox(page);
    box->setObjectName(QStringLiteral("selfConnectionsBox"));
    box->addItems({QCoreApplication::translate("NetworkChoice", "обнулить"),
                   QCoreApplication::translate("NetworkChoice", "оставить")});
    box->setToolTip(QCoreApplication::translate("NetworkChoice",
                                                "Веса w(i, i) равны 0 или остаются такими, какими их даёт правило"));
    return box;
}

// Any index other than 1 means Zero, including the -1 of a box without a selection.
hopfield::SelfConnections selfConnectionsOf(const QComboBox& box)
{
    return box.currentIndex() == 1 ? hopfield::SelfConnections::Keep : hopfield::SelfConnections::Zero;
}
