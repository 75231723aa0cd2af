#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

/// Whether a message reads Chinese once the file names it quotes are taken out: it has Chinese
/// characters and no English word (units and format names such as "kW", "PNG" or "LAeq" may
/// stay).
inline bool ReadsChinese(QString message, const QStringList &quotedPaths = {})
{
    for (const QString &path : quotedPaths)
        message.remove(path);
    static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    static const QRegularExpression englishWord(QStringLiteral("\\b[A-Za-z][a-z]{3,}\\b"));
    return message.contains(chinese) && !message.contains(englishWord);
}
