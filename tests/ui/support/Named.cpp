// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Named.h"

#include <QTest>

namespace quantora::test {

void NotFoundOnce(const QObject& root, const char* type, const char* name, qsizetype found) {
    const QByteArray message = QStringLiteral("%1 has %2 %3 named \"%4\", not one")
                                   .arg(root.objectName())
                                   .arg(found)
                                   .arg(QString::fromLatin1(type), QString::fromLatin1(name))
                                   .toUtf8();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
    qFatal("%s", message.constData());
}

}  // namespace quantora::test
