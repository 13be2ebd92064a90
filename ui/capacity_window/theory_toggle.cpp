/*
 * Builds the check boxes that show or hide theory curves. capacityLineToggle() looks up a line's
 * object name, caption and formula with wordsOf() and passes them to theoryToggle(), wrapping the
 * callback so that it also receives the line.
 */
#include "ui/capacity_window/theory_toggle.h"

#include <QCheckBox>
#include <QCoreApplication>

namespace {

using hopfield::CapacityLine;

struct LineWords {
    const char* name;
    QString caption;
    QString formula;
};

LineWords wordsOf(CapacityLine line)
{
    switch (line) {
    case CapacityLine::ReplicaCritical:
        return {"replicaCriticalToggle", QStringLiteral("0.138 N"),
                QCoreApplication::translate("TheoryToggle",
                                            "0.138 · N: нагрузка, при которой запомненные образцы перестают быть почти "
                                            "устойчивыми (Амит, Гутфройнд, Сомполинский)")};
    case CapacityLine::EachPatternExact:
        return {"eachPatternToggle", QStringLiteral("N / (2 ln N)"),
                QCoreApplication::translate(
                    "TheoryToggle",
                    "N / (2 ln N): до стольких образцов каждый образец в отдельности восстанавливается "
                    "без ошибок по правилу Хебба")};
    case CapacityLine::AllPatternsExact:
        return {
            "allPatternsToggle", QStringLiteral("N / (4 ln N)"),
            QCoreApplication::translate(
                "TheoryToggle", "N / (4 ln N): до стольких образцов все образцы сразу восстанавливаются без ошибок")};
    case CapacityLine::Storkey:
        return {"storkeyToggle", QStringLiteral("N / √(2 ln N)"),
                QCoreApplication::translate("TheoryToggle", "N / √(2 ln N): ёмкость правила Сторки")};
    case CapacityLine::Projection:
        return {
            "projectionToggle", QStringLiteral("N"),
            QCoreApplication::translate("TheoryToggle", "N: проекционное правило хранит любые N независимых образцов")};
    }
    // Reached only by a value outside the cases above. Without a default label, compilers can warn
    // when a new enumerator has no case.
    return {"", {}, {}};
}

}  // namespace

QCheckBox* theoryToggle(QWidget* page, const char* name, const QString& caption, const QString& formula, bool shown,
                        const std::function<void(bool)>& show)
{
    auto* toggle = new QCheckBox(caption, page);
    toggle->setObjectName(QLatin1String(name));
    toggle->setChecked(shown);
    toggle->setToolTip(formula);
    toggle->setAccessibleDescription(formula);
    // Connected after setChecked(), so that the initial state is not reported twice. With the page
    // as context, the connection ends when the page is destroyed.
    QObject::connect(toggle, &QCheckBox::toggled, page, show);
    // Called directly because a box that starts unchecked emits no toggled() for
    // setChecked(false). The callback thus runs before the caller has the pointer, and whatever it
    // uses must already exist.
    show(shown);
    return toggle;
}

QCheckBox* capacityLineToggle(QWidget* page, CapacityLine line, bool shown,
                              const std::function<void(CapacityLine, bool)>& show)
{
    const LineWords words = wordsOf(line);
    // Both captures are copies, since the connection outlives this call.
    return theoryToggle(page, words.name, words.caption, words.formula, shown,
                        [line, show](bool on) { show(line, on); });
}
