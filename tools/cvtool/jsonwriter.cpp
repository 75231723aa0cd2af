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

const char Hex[] = "0123456789abcdef";

// The characters of UTF-8 text, with the escapes JSON needs.
void AppendEscapedUtf8(QByteArray &out, const QByteArray &utf8)
{
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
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
            if (u < 0x20) {
                out.append("\\u00");
                out.append(Hex[u >> 4]);
                out.append(Hex[u & 15]);
            } else {
                out.append(c);
            }
        }
    }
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

void TJsonWriter::NewLine(std::size_t depth)
{
    FText.append('\n');
    FText.append(QByteArray(static_cast<qsizetype>(depth * 2), ' '));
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
    AppendJsonString(FText, QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    FText.append(": ");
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
}

void TJsonWriter::Value(double value)
{
    BeforeValue();
    AppendJsonNumber(FText, value);
}

void TJsonWriter::Value(std::int32_t value)
{
    Value(static_cast<std::int64_t>(value));
}

void TJsonWriter::Value(std::int64_t value)
{
    BeforeValue();
    FText.append(QByteArray::number(static_cast<qlonglong>(value)));
}

void TJsonWriter::Value(const QString &value)
{
    BeforeValue();
    AppendJsonString(FText, value);
}

void TJsonWriter::Null()
{
    BeforeValue();
    FText.append("null");
}
