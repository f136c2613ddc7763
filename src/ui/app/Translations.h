// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the user's language: Quantora's own translation, Qt's for its standard dialogs,
// and the core's texts through the same translation.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace quantora {

class TTranslations {
  public:
    // Loads and installs the translation of the first of `locale`'s UI languages that Quantora
    // has, unless English comes first; with none, everything stays English.
    explicit TTranslations(const QLocale& locale);
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    // The language loaded, as in "de"; empty when the texts are the English originals.
    [[nodiscard]] QString Language() const { return language_; }

  private:
    QTranslator own_;
    QTranslator qt_;
    QString language_;
};

}  // namespace quantora
