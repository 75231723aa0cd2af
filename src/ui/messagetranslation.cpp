#include "messagetranslation.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

bool InstallMessageTranslation()
{
    static QPointer<QTranslator> installed;
    if (installed)
        return true;
    auto *app = QCoreApplication::instance();
    if (!app)
        return false;
    // Built into the program, so that it is there whatever the system has installed.
    auto *translator = new QTranslator(app);
    if (!translator->load(QStringLiteral(":/corvane/translations/corvane_zh_CN.qm")) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}
