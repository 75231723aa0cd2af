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

/// Installs the toolkit's own Chinese translation (standard buttons, file dialogs, edit menus),
/// whatever the system language, so that they match the program's Chinese texts. Needs the
/// application object; installing twice does nothing more. Returns whether the translation is
/// installed.
bool InstallToolkitTranslation();

/// Installs the Chinese wording of the messages that the catalogue layer keeps in English (a
/// damaged file, a file that is no catalogue, a failed save, a picture that cannot be taken, the
/// system's reasons), so that the window shows them in Chinese. Needs the application object;
/// installing twice does nothing more. Returns whether the translation is installed.
bool InstallMessageTranslation();
