#pragma once

#include <QLayout>
#include <QList>

// Controls side by side from the left, as a row of a form, that go on in a
// second line where the window is too narrow for them, rather than making
// the whole window as wide as its longest row. Each item keeps its own
// width, but for one that stretches (a horizontal stretch factor), which
// takes its line's spare width; a line is as high as its highest item, as
// in a box layout's row, so a row with room enough looks exactly like one. The row is never
// narrower than its items split into two lines, and it keeps the height of
// two lines at that width, so that a window around it can tell the room it
// needs before it is shown.
class WrappingRow : public QLayout {
    Q_OBJECT

public:
    WrappingRow() = default;
    WrappingRow(const WrappingRow&) = delete;
    WrappingRow& operator=(const WrappingRow&) = delete;
    ~WrappingRow() override;

    void addItem(QLayoutItem* item) override;
    // Keeps the layout's items together in one line.
    void addLayout(QLayout* layout);
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Lines {
        int lines;
        int height;
    };
    // Lays the items out in lines as wide as `rect` (or only measures, when
    // `place` is false) and gives how many lines they take and how high.
    Lines arrange(const QRect& rect, bool place) const;
    int gap(Qt::Orientation orientation) const;
    QList<QLayoutItem*> shownItems() const;

    QList<QLayoutItem*> items_;
};
