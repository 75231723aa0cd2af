#include "jsoninput.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

namespace {

// A key as the parser sees it: most keys have no escapes, the rest go through the parser.
QString DecodeKey(const QByteArray &Raw)
{
    if (!Raw.contains('\\'))
        return QString::fromUtf8(Raw);
    return QJsonDocument::fromJson("[\"" + Raw + "\"]").array().at(0).toString();
}

} // namespace

QByteArray WithoutByteOrderMark(const QByteArray &Json)
{
    return Json.startsWith("\xEF\xBB\xBF") ? Json.mid(3) : Json;
}

QString JsonMember(const QString &Path, const QString &Key)
{
    return Path.isEmpty() ? Key : Path + QLatin1Char('.') + Key;
}

QString JsonElement(const QString &Path, qsizetype Index)
{
    return Path + QLatin1Char('[') + QString::number(Index) + QLatin1Char(']');
}

// Follows only the nesting: strings, brackets and the commas between members. It does not
// check the grammar, which the parser has done; a closing bracket without an opening one or a
// string without its end, which only text the parser refuses has, is passed over.
std::optional<QString> FirstDuplicateKey(const QByteArray &Json)
{
    struct TFrame
    {
        bool IsObject = false;
        bool ExpectKey = true;
        qsizetype Index = -1;
        QString Key;
        std::set<QString> Keys;
    };
    std::vector<TFrame> frames;
    const auto pathOfParents = [&frames] {
        QString path;
        for (std::size_t f = 0; f + 1 < frames.size(); ++f)
            path = frames[f].IsObject ? JsonMember(path, frames[f].Key)
                                      : JsonElement(path, frames[f].Index);
        return path;
    };
    const auto valueStarts = [&frames] {
        if (!frames.empty() && !frames.back().IsObject)
            ++frames.back().Index;
    };
    const qsizetype n = Json.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = Json[i];
        switch (c) {
        case '"': {
            const qsizetype start = i + 1;
            for (++i; i < n && Json[i] != '"'; ++i)
                if (Json[i] == '\\')
                    ++i;
            const qsizetype end = std::min(i, n);
            if (!frames.empty() && frames.back().IsObject && frames.back().ExpectKey) {
                TFrame &frame = frames.back();
                frame.Key = DecodeKey(Json.mid(start, end - start));
                frame.ExpectKey = false;
                if (!frame.Keys.insert(frame.Key).second)
                    return JsonMember(pathOfParents(), frame.Key);
            } else {
                valueStarts();
            }
            break;
        }
        case '{':
        case '[':
            valueStarts();
            frames.emplace_back().IsObject = c == '{';
            break;
        case '}':
        case ']':
            if (!frames.empty())
                frames.pop_back();
            break;
        case ',':
            if (!frames.empty() && frames.back().IsObject)
                frames.back().ExpectKey = true;
            break;
        case ':':
        case ' ':
        case '\t':
        case '\n':
        case '\r':
            break;
        default:
            // A number, true, false or null: one value up to the next character that is not
            // part of one.
            valueStarts();
            while (i + 1 < n && !std::strchr("\"{}[],: \t\n\r", Json[i + 1]))
                ++i;
        }
    }
    return std::nullopt;
}
