#pragma once
// Qt's own texts in the user's language: the context menus of the fields
// and the labels of the standard buttons, from Qt's translations installed
// on the system (Debian's qt6-translations-l10n). The window's own texts
// and the messages are not translated: they are the program's.

#include <QLocale>

class QTranslator;

namespace rdcalc {

// Installs Qt's translation for the locale's languages on the application
// object, which owns it; nothing when the system has none for them.
QTranslator* InstallToolkitTranslation(const QLocale& locale = QLocale::system());

}  // namespace rdcalc
