#pragma once

#include <QString>

/// The program's title: the application title, the caption's first word and message boxes' title.
inline QString ProgramTitle()
{
    return QStringLiteral("Corvane");
}

/// The program's version, shown as "1.4" in captions and in the user's number format in the
/// about box.
inline constexpr double ProgramVersion = 1.4;
inline QString ProgramVersionText()
{
    return QStringLiteral("1.4");
}

/// The maker's web page, opened from the logo of the about box.
inline constexpr const char *MakerWebAddress = "https://corvane.example.org/";
