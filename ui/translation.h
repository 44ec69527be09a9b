#pragma once

#include <QString>

#include <string>

class QCoreApplication;
class QLocale;

namespace stablematch {

// Loads the window's texts in the language of locale (the user's, QLocale(), unless a caller
// chooses): the program's own translation from the resources under :/i18n, and Qt's
// translation of its standard dialogs and buttons from Qt's translations folder when Debian's
// qt6-translations-l10n has one. Either may be missing; the texts then stay in English. The
// translators become children of application, and the sentences of the plain window layer
// (window_model/wording.h) are translated with them. Returns whether the program's own was found.
bool installTranslations(QCoreApplication& application, const QLocale& locale);

// A fixed text of a table in the plain layers (marked there with QT_TRANSLATE_NOOP under
// context: the glossary, the examples) in the user's language.
[[nodiscard]] QString translated(const char* context, const std::string& text);

} // namespace stablematch
