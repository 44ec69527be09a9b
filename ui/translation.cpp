#include "ui/translation.h"

#include "window_model/wording.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace stablematch {

namespace {

bool install(QCoreApplication& application, const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    // The locale's languages in the user's order (LANGUAGE, then LC_MESSAGES or LANG): the
    // first with a file wins, and English, the texts' own language, has none.
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

bool installTranslations(QCoreApplication& application, const QLocale& locale)
{
    install(application, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!install(application, locale, QStringLiteral("stablematch"), QStringLiteral(":/i18n")))
        return false;
    // The sentences the plain window layer composes go through the same translation.
    setWordingTranslator(
        [](const char* context, const char* english) { return QCoreApplication::translate(context, english).toStdString(); });
    return true;
}

QString translated(const char* context, const std::string& text) { return QCoreApplication::translate(context, text.c_str()); }

} // namespace stablematch
