#pragma once

#include <QString>

/// The program's help file: the executable's path with its extension replaced by ".chm"
/// (/opt/corvane/corvane gives /opt/corvane/corvane.chm, D:/Apps/Tool.exe gives D:/Apps/Tool.chm).
QString HelpFileForExecutable(const QString &ExecutablePath);

/// The help file the program uses; set once at start-up.
QString ApplicationHelpFile();
void SetApplicationHelpFile(const QString &FileName);

/// Opens the help file with the desktop's viewer when the file exists. Without the file, or
/// without a viewer, nothing happens and nothing is reported.
void ShowHelpContents();
