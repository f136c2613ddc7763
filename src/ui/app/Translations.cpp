// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "registry/Translate.h"

namespace quantora {
namespace {

// Where the build puts Quantora's compiled translations, inside the program.
const char* const OwnFolder = ":/i18n";

std::string TranslateWithQt(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

}  // namespace

TTranslations::TTranslations(const QLocale& locale) {
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        // English is the language the texts are written in: a user who prefers it to a
        // translated one sees it.
        if (language.language() == QLocale::English) {
            break;
        }
        if (own_.load(language, QStringLiteral("quantora"), QStringLiteral("_"), OwnFolder)) {
            language_ = QLocale(own_.language()).name().section('_', 0, 0);
            QCoreApplication::installTranslator(&own_);
            // Qt's standard dialogs in the same language, where Qt has it.
            if (qt_.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                QCoreApplication::installTranslator(&qt_);
            }
            InstallTranslateFunction(&TranslateWithQt);
            break;
        }
    }
}

TTranslations::~TTranslations() {
    InstallTranslateFunction(nullptr);
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&own_);
}

}  // namespace quantora
