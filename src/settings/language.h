#pragma once

#include <QString>

/// The language of the program's texts, its toolkit's dialogs and its printed reports.
enum class TLanguage
{
    Chinese,
    English
};

/// The language the user chose, stored in the per-user settings as Language=zh_CN or en in the
/// section "Settings"; Chinese when nothing (or anything else) is stored.
TLanguage StoredLanguage();

/// Stores the user's choice; it takes effect when the program next starts.
void StoreLanguage(TLanguage Language);

/// The stored name of a language ("zh_CN", "en").
QString LanguageCode(TLanguage Language);
