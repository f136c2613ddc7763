// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests find the window's controls and commands by their objectName, the names the
// window gives them (txt_In, list_Out, mnu_Exit, act_SortABC, ...).
#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace quantora::test {

// Ends the test program with a message naming what is missing, or found more than once: no
// test goes on with a control it did not find.
[[noreturn]] void NotFoundOnce(const QObject& root, const char* type, const char* name,
                               qsizetype found);

// The one `T` named `name` among the children of `root`, at any depth.
template <typename T>
T* Named(const QObject& root, const char* name) {
    const QList<T*> found = root.findChildren<T*>(QString::fromLatin1(name));
    if (found.size() != 1) {
        NotFoundOnce(root, T::staticMetaObject.className(), name, found.size());
    }
    return found.front();
}

}  // namespace quantora::test
