#pragma once

#include "network/learning_rule.h"
#include "network/network_step.h"
#include "network/plane_store.h"

#include <QAbstractTableModel>

// The local field of each neuron in the state a press read, as an 8 x 8
// table, a row for each row of the grid: the field, its strength against the
// strongest, whether it sets the cell (at or above the threshold, 0 but
// under the covariance rule), and whether the cell's value stays or flips by it. A screen
// reader hears each cell as its field and what becomes of the cell.
class FieldModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Role {
        FieldRole = Qt::UserRole,  // h, a double, a whole number under Hebb's rule
        StrengthRole,  // |h| over the largest |h| of the state, 0 to 1
        SetsRole,  // whether h sets the cell rather than clearing it
        FlipsRole,  // whether what h gives is not the cell's value
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The threshold the fields are compared with, and the rule whose weights
    // gave them, which says how their figures are written.
    void setFields(const hopfield::NetworkFields& fields, const hopfield::Plane& read, double threshold,
                   hopfield::LearningRule rule);

    // "строка 2, столбец 6: h = -24, меняется: станет пустой".
    QString neuronWords(const QModelIndex& index) const;

private:
    QString cellWords(int neuron) const;
    bool sets(int neuron) const;
    bool flips(int neuron) const;

    hopfield::NetworkFields fields_{};
    hopfield::Plane read_{};
    double threshold_ = 0;
    hopfield::LearningRule rule_ = hopfield::LearningRule::Hebb;
    double strongest_ = 0;
};
