/*
 * Keeps the chosen language as a short code in one settings section and maps it back on reading.
 */
#include "language.h"

#include "registrysection.h"

namespace {

const QString SectionName = QStringLiteral("Settings");
const QString LanguageIdent = QStringLiteral("Language");

} // namespace

QString LanguageCode(TLanguage Language)
{
    return Language == TLanguage::English ? QStringLiteral("en") : QStringLiteral("zh_CN");
}

TLanguage StoredLanguage()
{
    const TRegistrySection section(SectionName);
    const QString code = section.ReadString(LanguageIdent, QString());
    // The code must match exactly: a stored "EN" gives Chinese too.
    return code == LanguageCode(TLanguage::English) ? TLanguage::English : TLanguage::Chinese;
}

void StoreLanguage(TLanguage Language)
{
    TRegistrySection section(SectionName);
    section.WriteString(LanguageIdent, LanguageCode(Language));
}
