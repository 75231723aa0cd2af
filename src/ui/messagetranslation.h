#pragma once

/// Installs the Chinese wording of the messages that the catalogue layer keeps in English (a
/// damaged file, a file that is no catalogue, a failed save, a picture that cannot be taken, the
/// system's reasons), so that the window shows them in Chinese. Needs the application object;
/// installing twice does nothing more. Returns whether the translation is installed.
bool InstallMessageTranslation();
