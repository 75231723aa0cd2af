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

/// The program's Chinese translation of the lower layers' English messages (catalogue, IEC
/// import), as the program installs it, for one test case; the test's other cases keep the
/// source texts.
class TScopedChineseMessages
{
public:
    TScopedChineseMessages()
    {
        FInstalled = FTranslator.load(QStringLiteral(":/corvane/translations/corvane_zh_CN.qm")) &&
                     QCoreApplication::installTranslator(&FTranslator);
    }
    ~TScopedChineseMessages()
    {
        if (FInstalled)
            QCoreApplication::removeTranslator(&FTranslator);
    }
    TScopedChineseMessages(const TScopedChineseMessages &) = delete;
    TScopedChineseMessages &operator=(const TScopedChineseMessages &) = delete;

    bool Ready() const { return FInstalled; }

private:
    QTranslator FTranslator;
    bool FInstalled = false;
};
