#pragma once

#include <QObject>

#include <array>

class MemoryDocument;
class QAction;
class QMenu;
class QWidget;

// The Сеть menu's choice of the learning rule and the self-connections, and
// the covariance rule's threshold, shown as the memory holds them.
class RuleMenus : public QObject {
    Q_OBJECT

public:
    RuleMenus(QMenu& network, QWidget& window, MemoryDocument& document);

private:
    void showTraining();
    void showThreshold();

    MemoryDocument& document_;
    std::array<QAction*, 4> ruleActions_{};
    std::array<QAction*, 2> selfConnectionActions_{};
    QAction* thresholdAction_ = nullptr;
};
