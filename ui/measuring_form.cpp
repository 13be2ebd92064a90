/*
 * Makes the controls of a form and sets them out in rows with a matching tab order. The buddy that
 * buddyLabel sets is what row looks for to keep a label beside its control. The tab order is read
 * from the layout as it stands, so it has to be set after the rows are filled.
 */
#include "ui/measuring_form.h"

#include "ui/wrapping_row.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>

#include <functional>

namespace measuring_form {

QSpinBox* spinBox(QWidget* parent, int least, int most, int value)
{
    auto* box = new QSpinBox(parent);
    // The range goes first: a value is clamped to the range in force, 0 to 99 by default, so 500
    // set earlier would become 99.
    box->setRange(least, most);
    box->setValue(value);
    return box;
}

QDoubleSpinBox* realBox(QWidget* parent, double least, double most, double value, int decimals)
{
    auto* box = new QDoubleSpinBox(parent);
    // The decimals go before the range and the value, which are rounded to them: with the default
    // two, a least of 0.001 would become 0.
    box->setDecimals(decimals);
    box->setRange(least, most);
    box->setValue(value);
    return box;
}

QLayout* row(const QList<QWidget*>& controls)
{
    auto* layout = new WrappingRow;
    for (qsizetype at = 0; at < controls.size(); ++at) {
        const auto* label = qobject_cast<QLabel*>(controls[at]);
        // Only a label directly followed by its own buddy makes a pair; the check of the bounds
        // comes before the look at the next control.
        if (label && label->buddy() && at + 1 < controls.size() && label->buddy() == controls[at + 1]) {
            // A label never ends a line apart from what it names.
            auto* pair = new QHBoxLayout;
            pair->setContentsMargins({});
            pair->addWidget(controls[at]);
            // The extra step forward keeps the loop from adding the buddy a second time.
            pair->addWidget(controls[++at]);
            layout->addLayout(pair);
        } else {
            layout->addWidget(controls[at]);
        }
    }
    return layout;
}

void keepTabOrder(const QLayout& layout)
{
    QList<QWidget*> controls;
    const std::function<void(const QLayout&)> collect = [&](const QLayout& inner) {
        for (int i = 0; i < inner.count(); ++i) {
            QLayoutItem* item = inner.itemAt(i);
            // Controls that take no focus, such as plain labels, are left out, and nested layouts
            // are searched in their place in the row.
            if (item->widget() && item->widget()->focusPolicy() != Qt::NoFocus)
                controls.append(item->widget());
            else if (item->layout())
                collect(*item->layout());
        }
    };
    collect(layout);
    for (qsizetype next = 1; next < controls.size(); ++next)
        QWidget::setTabOrder(controls[next - 1], controls[next]);
}

QLabel* buddyLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

void name(std::initializer_list<std::pair<QWidget*, const char*>> widgets)
{
    for (const auto& [widget, name] : widgets)
        widget->setObjectName(QLatin1String(name));
}

}  // namespace measuring_form
