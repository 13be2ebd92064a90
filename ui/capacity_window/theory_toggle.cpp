#include "ui/capacity_window/theory_toggle.h"

#include <QCheckBox>

QCheckBox* theoryToggle(QWidget* page, const QString& caption, const QString& formula, bool shown,
                        const std::function<void(bool)>& show)
{
    auto* toggle = new QCheckBox(caption, page);
    toggle->setChecked(shown);
    toggle->setToolTip(formula);
    toggle->setAccessibleDescription(formula);
    QObject::connect(toggle, &QCheckBox::toggled, page, show);
    show(shown);
    return toggle;
}
