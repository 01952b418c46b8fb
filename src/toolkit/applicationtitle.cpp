/*
 * Cuts the path down to a bare name as bytes, then recases that name character by character.
 */
#include "applicationtitle.h"

#include <QList>
#include <QString>

namespace rdcalc {

std::string ApplicationTitle(std::string_view programFile)
{
    const std::size_t slash = programFile.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? programFile : programFile.substr(slash + 1);
    name = name.substr(0, name.find('.'));

    // UCS-4 has one element for each code point, so the limit of 255 cannot split a surrogate
    // pair.
    const QList<uint> characters = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toUcs4();
    QString title;
    for (qsizetype i = 0; i < characters.size() && i < 255; ++i) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&characters[i]), 1);
        title += i == 0 ? character : character.toLower();
    }
    return title.toStdString();
}

}  // namespace rdcalc
