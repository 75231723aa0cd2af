#include "programlanguage.h"

#include "messagetranslation.h"
#include "toolkittranslation.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace {

TLanguage Installed = TLanguage::Chinese;

bool InstallEnglish()
{
    static QPointer<QTranslator> installed;
    if (installed)
        return true;
    auto *app = QCoreApplication::instance();
    if (!app)
        return false;
    // Built into the program, so that it is there whatever the system has installed.
    auto *translator = new QTranslator(app);
    if (!translator->load(QStringLiteral(":/corvane/translations/corvane_en.qm")) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}

} // namespace

bool InstallLanguage(TLanguage Language)
{
    Installed = Language;
    if (Language == TLanguage::English)
        return InstallEnglish();
    const bool toolkit = InstallToolkitTranslation();
    const bool messages = InstallMessageTranslation();
    return toolkit && messages;
}

TLanguage InstalledLanguage()
{
    return Installed;
}
