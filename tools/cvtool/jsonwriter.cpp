#include "jsonwriter.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

void AppendJsonNumber(QByteArray &out, double value)
{
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    // Negative zero would read back as the integer 0 in many readers; a fraction keeps it a double.
    if (value == 0 && std::signbit(value)) {
        out.append("-0.0");
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

namespace {

void AppendInteger(QByteArray &out, std::int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

const char Hex[] = "0123456789abcdef";

// The characters of UTF-8 text, with the escapes JSON needs. Runs that need none are copied
// whole.
void AppendEscapedUtf8(QByteArray &out, std::string_view utf8)
{
    std::size_t run = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(utf8.data() + run, static_cast<qsizetype>(i - run));
        run = i + 1;
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
        default:
            out.append("\\u00");
            out.append(Hex[u >> 4]);
            out.append(Hex[u & 15]);
        }
    }
    out.append(utf8.data() + run, static_cast<qsizetype>(utf8.size() - run));
}

void AppendEscapedUtf8(QByteArray &out, const QByteArray &utf8)
{
    AppendEscapedUtf8(out, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

bool IsLoneSurrogate(const QString &value, qsizetype i)
{
    const QChar c = value.at(i);
    if (c.isHighSurrogate())
        return i + 1 >= value.size() || !value.at(i + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !value.at(i - 1).isHighSurrogate();
    return false;
}

} // namespace

void AppendJsonString(QByteArray &out, const QString &value)
{
    out.append('"');
    // UTF-8 has no form for a surrogate without its partner; such a unit, which a catalogue may
    // hold, is written as a \uXXXX escape so that it reads back as the same unit.
    qsizetype start = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (!value.at(i).isSurrogate() || !IsLoneSurrogate(value, i))
            continue;
        AppendEscapedUtf8(out, QStringView(value).mid(start, i - start).toUtf8());
        const char16_t unit = value.at(i).unicode();
        out.append("\\u");
        out.append(QByteArray::number(static_cast<uint>(unit), 16).toUpper());
        start = i + 1;
    }
    AppendEscapedUtf8(out, QStringView(value).mid(start).toUtf8());
    out.append('"');
}

TJsonWriter::TJsonWriter(TJsonSink sink, std::size_t chunkSize)
    : FSink(std::move(sink)), FChunkSize(static_cast<qsizetype>(chunkSize))
{
    FText.reserve(FChunkSize + 4096);
}

void TJsonWriter::Flush()
{
    if (!FSink || FText.isEmpty())
        return;
    FSink(FText.constData(), static_cast<std::size_t>(FText.size()));
    // resize keeps the buffer for the next chunk.
    FText.resize(0);
}

void TJsonWriter::NewLine(std::size_t depth)
{
    FText.append('\n');
    FText.append(static_cast<qsizetype>(depth * 2), ' ');
}

void TJsonWriter::BeforeValue()
{
    if (FLevels.empty())
        return;
    Level &level = FLevels.back();
    if (level.IsObject) {
        if (!FAfterKey)
            throw std::logic_error("JSON object member without a key");
        FAfterKey = false;
        return;
    }
    if (level.Count++ > 0)
        FText.append(level.Compact ? ", " : ",");
    if (!level.Compact)
        NewLine(FLevels.size());
}

void TJsonWriter::Key(std::string_view name)
{
    Level &level = FLevels.back();
    if (level.Count++ > 0)
        FText.append(',');
    NewLine(FLevels.size());
    // Names are the program's own UTF-8 literals: written as they are, with the escapes JSON needs.
    FText.append('"');
    AppendEscapedUtf8(FText, name);
    FText.append("\": ");
    FAfterKey = true;
}

void TJsonWriter::BeginObject()
{
    BeforeValue();
    FText.append('{');
    FLevels.push_back({true, false, 0});
}

void TJsonWriter::EndObject()
{
    const bool empty = FLevels.back().Count == 0;
    FLevels.pop_back();
    if (!empty)
        NewLine(FLevels.size());
    FText.append('}');
    if (FLevels.empty())
        FText.append('\n');
    AfterValue();
}

void TJsonWriter::BeginArray(bool compact)
{
    BeforeValue();
    FText.append('[');
    FLevels.push_back({false, compact, 0});
}

void TJsonWriter::EndArray()
{
    const Level level = FLevels.back();
    FLevels.pop_back();
    if (!level.Compact && level.Count > 0)
        NewLine(FLevels.size());
    FText.append(']');
    if (FLevels.empty())
        FText.append('\n');
    AfterValue();
}

void TJsonWriter::Value(double value)
{
    BeforeValue();
    AppendJsonNumber(FText, value);
    AfterValue();
}

void TJsonWriter::Value(std::int32_t value)
{
    Value(static_cast<std::int64_t>(value));
}

void TJsonWriter::Value(std::int64_t value)
{
    BeforeValue();
    AppendInteger(FText, value);
    AfterValue();
}

void TJsonWriter::Value(const QString &value)
{
    BeforeValue();
    AppendJsonString(FText, value);
    AfterValue();
}

void TJsonWriter::Null()
{
    BeforeValue();
    FText.append("null");
    AfterValue();
}
