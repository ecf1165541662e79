// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Finding a form's widgets by their object names, and working them as a user does:
// a click on a button, a menu item chosen, a key pressed. A widget that is not there
// fails the test.

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace testsupport {

// The child of that object name and type; the test fails (and this throws, ending it)
// when there is none.
template <class T>
T& Find(const QObject& parent, const char* objectName)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(objectName));
    if (!found) {
        ADD_FAILURE() << parent.objectName().toStdString() << " has no " << objectName;
        throw std::runtime_error(std::string("no widget ") + objectName);
    }
    return *found;
}

// Clicks the button of that name, as the mouse does: a disabled button does nothing.
inline void Click(const QObject& parent, const char* objectName)
{
    Find<QAbstractButton>(parent, objectName).click();
}

// Chooses the menu item of that name.
inline void Choose(const QObject& parent, const char* objectName)
{
    Find<QAction>(parent, objectName).trigger();
}

// Presses and releases a key on the widget.
inline void Press(QWidget& target, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&target, &release);
}

} // namespace testsupport
