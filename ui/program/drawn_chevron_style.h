#pragma once

#include <QProxyStyle>

// The application's style, except that the chevron of a menu bar's extension
// button is drawn rather than read from Qt's bitmaps: reading any image loads
// every image-format plugin, which made the menus a large part of start-up.
class DrawnChevronStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
