// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The program in the user's language. Our own translation is built into the program
// (":/i18n/orvik-manager_<language>.qm"); where there is one for the locale, Qt's own
// for its standard dialogs is loaded beside it from Qt's translations folder. Where
// there is none, nothing is loaded and the program stays as it is in English. The
// message patterns are set in any case (they show English as English).

#include <QLocale>

#include <memory>

class QTranslator;

class Translations {
public:
    // Loads and installs the translations for `locale`; they stay while this lives.
    explicit Translations(const QLocale& locale = QLocale());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Our own translation was found for the locale.
    bool Loaded() const { return static_cast<bool>(own_); }

private:
    std::unique_ptr<QTranslator> own_;
    std::unique_ptr<QTranslator> qt_;
};
