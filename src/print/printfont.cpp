#include "printfont.h"

#include <QFontInfo>
#include <QHash>

namespace {

// The families fontconfig may pick for Han script whose ideographs Qt's PDF writer maps to
// radical code points (a search for 风力 would then fail).
bool ExtractsBadly(const QString &family)
{
    return family.startsWith(QLatin1String("Noto Sans CJK")) ||
           family.startsWith(QLatin1String("Noto Serif CJK")) ||
           family.startsWith(QLatin1String("Noto Sans Mono CJK")) ||
           family.startsWith(QLatin1String("Droid Sans Fallback"));
}

QString MatchedFamily(const QFont &font)
{
    // A list of families skips a missing first entry instead of asking fontconfig for its
    // substitute, so the match of the first family alone is taken and the list built on it.
    static QHash<QString, QString> cache;
    const QString requested = font.families().isEmpty() ? font.family() : font.families().first();
    auto it = cache.constFind(requested);
    if (it != cache.constEnd())
        return *it;
    QFont probe(requested);
    const QString matched = QFontInfo(probe).family();
    cache.insert(requested, matched);
    return matched;
}

} // namespace

QFont PrintFont(const QFont &AFont)
{
    QFont font(AFont);
    const QString matched = MatchedFamily(AFont);
    if (ExtractsBadly(matched) || matched == QLatin1String(CjkPrintFamily))
        font.setFamilies({QString::fromLatin1(CjkPrintFamily)});
    else
        font.setFamilies({matched, QString::fromLatin1(CjkPrintFamily)});
    return font;
}

QFont MakeFont(const QString &Family, double PointSize, bool Bold)
{
    QFont font(Family);
    font.setPointSizeF(PointSize);
    font.setBold(Bold);
    return font;
}
