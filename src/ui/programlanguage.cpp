#include "programlanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

TLanguage Installed = TLanguage::Chinese;

/// Loads the translation Name from Folder (or a full resource path with no folder) and installs
/// it, unless Slot already holds one installed before.
bool InstallOnce(QPointer<QTranslator> &Slot, const QString &Name, const QString &Folder = {})
{
    if (Slot)
        return true;
    auto *app = QCoreApplication::instance();
    if (!app)
        return false;
    auto *translator = new QTranslator(app);
    if (!translator->load(Name, Folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    Slot = translator;
    return true;
}

} // namespace

bool InstallToolkitTranslation()
{
    static QPointer<QTranslator> installed;
    // Loaded by its full name rather than by the user's locale: the program speaks Chinese on an
    // English or C locale too.
    return InstallOnce(installed, QStringLiteral("qtbase_zh_CN"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool InstallMessageTranslation()
{
    static QPointer<QTranslator> installed;
    // Built into the program, so that it is there whatever the system has installed.
    return InstallOnce(installed, QStringLiteral(":/corvane/translations/corvane_zh_CN.qm"));
}

bool InstallLanguage(TLanguage Language)
{
    Installed = Language;
    if (Language == TLanguage::English) {
        static QPointer<QTranslator> english;
        return InstallOnce(english, QStringLiteral(":/corvane/translations/corvane_en.qm"));
    }
    const bool toolkit = InstallToolkitTranslation();
    const bool messages = InstallMessageTranslation();
    return toolkit && messages;
}

TLanguage InstalledLanguage()
{
    return Installed;
}
