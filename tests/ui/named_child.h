#pragma once

#include <QLatin1String>
#include <QObject>
#include <QtGlobal>

// A window's control found by its object name, as a test sees the window
// from outside. A missing control ends the test at once with its name.
template<typename Widget>
Widget* namedChild(const QObject* window, const char* name)
{
    auto* child = window->findChild<Widget*>(QLatin1String(name));
    if (!child)
        qFatal("no %s named \"%s\"", Widget::staticMetaObject.className(), name);
    return child;
}
