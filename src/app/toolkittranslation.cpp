/*
 * Loads Qt's qtbase translation for a locale and installs it, giving null when either step fails.
 */
#include "toolkittranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace rdcalc {

QTranslator* InstallToolkitTranslation(const QLocale& locale)
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    // From here on the application object, its parent, deletes it.
    return translator.release();
}

}  // namespace rdcalc
