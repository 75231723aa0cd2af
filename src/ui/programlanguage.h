#pragma once

#include "language.h"

/// Installs the translations for Language: for Chinese the toolkit's own Chinese texts and the
/// Chinese wording of the messages the lower layers keep in English; for English the program's
/// English translation of its Chinese texts (the toolkit and those messages are English already).
/// Needs the application object and is called once, before the first window is built; texts
/// already shown do not change. Returns whether every translation was installed.
bool InstallLanguage(TLanguage Language);

/// The language installed by InstallLanguage; Chinese before any call.
TLanguage InstalledLanguage();
