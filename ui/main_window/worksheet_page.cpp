/*
 * Shows a worksheet as a title, a scrolled list of steps with a button each, and a question. The
 * constructor builds the frame that stays, and showWorksheet() replaces what depends on the
 * worksheet, so one window serves many in turn. A button's click goes to prepare(), which passes
 * the step to the callback given at construction and then says below the page that it is done. The
 * page knows nothing of how a step is carried out.
 */
#include "ui/main_window/worksheet_page.h"

#include "ui/secondary_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Plain text, so that a worksheet's "<b>" is shown as written and not taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

// The steps' widget and the question start without a parent; the layouts of the scrolled page
// adopt them below, and the page then belongs to the scroll area.
WorksheetPage::WorksheetPage(std::function<void(const hopfield::WorksheetStep&)> prepare, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , prepare_(std::move(prepare))
    , title_(new QLabel(this))
    , steps_(new QWidget)
    , question_(new QLabel)
    , done_(new QLabel)
{
    setObjectName(QStringLiteral("worksheetWindow"));
    prepareWindow(this, tr("Упражнение"));
    title_->setObjectName(QStringLiteral("worksheetTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    // A title 1.3 times the usual size: 10 points become 13.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    title_->setFont(titleFont);
    question_->setObjectName(QStringLiteral("worksheetQuestion"));
    question_->setTextFormat(Qt::PlainText);
    question_->setWordWrap(true);
    question_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont questionFont = question_->font();
    questionFont.setBold(true);
    question_->setFont(questionFont);
    done_->setObjectName(QStringLiteral("worksheetDone"));
    done_->setTextFormat(Qt::PlainText);
    done_->setWordWrap(true);

    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(steps_);
    // Half a line above the question, a margin that grows with the window's size.
    auto* questionRoom = new QVBoxLayout;
    questionRoom->setContentsMargins(0, question_->fontMetrics().lineSpacing() / 2, 0, 0);
    questionRoom->addWidget(question_);
    pageLayout->addLayout(questionRoom);
    pageLayout->addStretch();
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(page);
    // The page follows the width of the scroll area, which lets the long labels wrap.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The keyboard goes from step to step; the page scrolls to the button with the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(scroll, 1);
    layout->addWidget(done_);
    resize(520, 520);
}

void WorksheetPage::showWorksheet(const hopfield::Worksheet& worksheet)
{
    // A copy is kept, because prepare() reads the steps long after the caller's worksheet may be
    // gone.
    worksheet_ = worksheet;
    const QString title = QString::fromStdString(worksheet.title);
    setWindowTitle(tr("Упражнение: %1").arg(title));
    title_->setText(title);
    // The line spoke of a step of the worksheet shown before.
    done_->clear();
    // Emptied before the buttons are deleted, so that the list holds no pointer to a deleted one.
    buttons_.clear();
    // A widget takes only one layout, so the old one must go before the new grid is made; on the
    // first call there is none, and deleting null does nothing. Deleting a layout leaves its
    // widgets alive, so the loop below removes them. It asks for direct children only, since each
    // takes its own children with it.
    delete steps_->layout();
    for (QWidget* old : steps_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete old;
    auto* grid = new QGridLayout(steps_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(1, 1);
    for (std::size_t index = 0; index < worksheet.steps.size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        const QString text = QString::fromStdString(worksheet.steps[index].text);
        auto* button = new QPushButton(
            number <= 9 ? tr("Подготовить &%1").arg(number) : tr("Подготовить %1").arg(number), steps_);
        button->setObjectName(QStringLiteral("prepareStep%1").arg(number));
        button->setAccessibleName(tr("Подготовить шаг %1").arg(number));
        button->setAccessibleDescription(text);
        // The index is captured by value and counts from 0, while the captions count from 1.
        connect(button, &QPushButton::clicked, this, [this, index] { prepare(static_cast<int>(index)); });
        auto* label = wrappedLabel(QStringLiteral("%1. %2").arg(number).arg(text), steps_);
        label->setBuddy(button);
        grid->addWidget(button, number - 1, 0, Qt::AlignTop);
        grid->addWidget(label, number - 1, 1);
        buttons_.append(button);
    }
    question_->setText(tr("Вопрос: %1").arg(QString::fromStdString(worksheet.question)));
    question_->setAccessibleName(question_->text());
    // Takes the first button without a check, so the worksheet must have at least one step.
    buttons_.constFirst()->setFocus();
}

void WorksheetPage::prepare(int step)
{
    // The callback runs first, so the line below is set only once it has returned. Index 2 is told
    // as step 3.
    prepare_(worksheet_.steps[static_cast<std::size_t>(step)]);
    done_->setText(tr("Шаг %1 подготовлен.").arg(step + 1));
}

QSize WorksheetPage::minimumSizeHint() const
{
    // At least 36 average characters by 12 lines, measured in the window's font so that the
    // minimum grows with it: with characters of 7 pixels and lines of 16 that is 252 by 192. The
    // layout's own minimum wins in either direction where it is larger.
    return QWidget::minimumSizeHint().expandedTo(
        QSize(36 * fontMetrics().averageCharWidth(), 12 * fontMetrics().lineSpacing()));
}
