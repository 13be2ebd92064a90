#pragma once

#include <QHeaderView>

// A header whose texts break between their words, so that a column of short
// figures under a long heading stays narrow. Its sections are as wide as
// their longest word and two lines high.
class WrappingHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit WrappingHeader(QWidget* parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};
