// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

std::unique_ptr<QTranslator> Load(const QLocale& locale, const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

} // namespace

Translations::Translations(const QLocale& locale)
{
    own_ = Load(locale, QStringLiteral("orvik-manager"), QStringLiteral(":/i18n"));
    // Qt's standard dialogs follow only where ours does: with a locale we have no
    // translation for, the program stays wholly as it was.
    if (own_)
        qt_ = Load(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Translations::~Translations()
{
    if (qt_)
        QCoreApplication::removeTranslator(qt_.get());
    if (own_)
        QCoreApplication::removeTranslator(own_.get());
}
