#pragma once

#include "network/learning_rule.h"
#include "network/update_order.h"

#include <QList>
#include <QObject>

#include <initializer_list>

class MeasuringPanel;
class QComboBox;
class QDoubleSpinBox;
class QVBoxLayout;
class QWidget;

// The network an experiment measures, chosen on its own page of the
// capacity window: the learning rule, the self-connections and the update
// order, with the temperature of the stochastic order and the covariance
// rule's threshold, each enabled only where it is read.
class NetworkChoice : public QObject {
    Q_OBJECT

public:
    explicit NetworkChoice(QWidget* page);

    hopfield::Training training() const;
    hopfield::Dynamics dynamics() const;

    // The rule's row under the page's own settings, then the order beside
    // the panel's commands, so that the rows stay short.
    void addRows(QVBoxLayout& rows, const MeasuringPanel& panel) const;

signals:
    // A rule, self-connections or order chosen.
    void changed();

private:
    void enableWhereRead();

    QComboBox* ruleBox_;
    QComboBox* selfConnectionsBox_;
    QComboBox* updateBox_;
    QDoubleSpinBox* temperatureBox_;
    QDoubleSpinBox* thresholdBox_;
    QList<QWidget*> ruleControls_;
    QList<QWidget*> orderControls_;
};

// "обнулить" and "оставить", as the main window's menu names them.
QComboBox* selfConnectionsBox(QWidget* page);
hopfield::SelfConnections selfConnectionsOf(const QComboBox& box);
