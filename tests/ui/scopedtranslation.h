#pragma once

#include <QCoreApplication>
#include <QTranslator>

/// The program's English translation, installed for one test case when English is true and
/// removed again at the end of the scope, so that the test's other cases keep the source texts.
class TScopedEnglish
{
public:
    explicit TScopedEnglish(bool English) : FWanted(English)
    {
        if (English)
            FInstalled = FTranslator.load(QStringLiteral(":/corvane/translations/corvane_en.qm")) &&
                         QCoreApplication::installTranslator(&FTranslator);
    }
    ~TScopedEnglish()
    {
        if (FInstalled)
            QCoreApplication::removeTranslator(&FTranslator);
    }
    TScopedEnglish(const TScopedEnglish &) = delete;
    TScopedEnglish &operator=(const TScopedEnglish &) = delete;

    /// Whether the texts are in the language asked for.
    bool Ready() const { return !FWanted || FInstalled; }

private:
    QTranslator FTranslator;
    bool FWanted;
    bool FInstalled = false;
};
