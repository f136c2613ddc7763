// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs keep their controls private; the tests reach them by their objectName, the name
// the end-to-end scenarios and assistive technology use as well.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace quantora::testing {

// The child of `parent` of type T named `name`. A missing one ends the test at once with both
// names, instead of a null pointer failing somewhere after.
template <class T>
T* Named(const QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("%s has no %s named %s", qPrintable(parent.objectName()),
               T::staticMetaObject.className(), name);
    }
    return found;
}

}  // namespace quantora::testing
