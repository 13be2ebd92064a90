#pragma once

#include "network/local_fields.h"
#include "network/plane_store.h"

#include <QAbstractTableModel>

// The local field of each neuron in the state a press read, as an 8 x 8
// table, a row for each row of the grid: the field, its strength against the
// strongest, and whether the cell's value stays or flips by it. A screen
// reader hears each cell as its field and what becomes of the cell.
class FieldModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Role {
        FieldRole = Qt::UserRole,  // h, an int
        StrengthRole,  // |h| over the largest |h| of the state, 0 to 1
        FlipsRole,  // whether the sign of h is not the cell's value
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setFields(const hopfield::LocalFields& fields, const hopfield::Plane& read);

    // "строка 2, столбец 6: h = -24, меняется: станет пустой".
    QString neuronWords(const QModelIndex& index) const;

private:
    QString cellWords(int neuron) const;
    bool flips(int neuron) const;

    hopfield::LocalFields fields_{};
    hopfield::Plane read_{};
    std::int64_t strongest_ = 0;
};
