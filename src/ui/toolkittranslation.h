#pragma once

/// Installs the toolkit's own Chinese translation (standard buttons, file dialogs, edit menus),
/// whatever the system language, so that they match the program's Chinese texts. Needs the
/// application object; installing twice does nothing more. Returns whether the translation is
/// installed.
bool InstallToolkitTranslation();
