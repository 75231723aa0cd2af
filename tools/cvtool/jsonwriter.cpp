#include "jsonwriter.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

const char Hex[] = "0123456789abcdef";

void PutNumber(std::string &out, double value)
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
    char *const end = buffer + sizeof buffer;
    const double magnitude = std::fabs(value);
    // A whole number below 10,000 has no shorter form than its digits, which are quicker to make;
    // the catalogue is full of them (-200 for every empty value).
    if (magnitude < 10000 && value == std::trunc(value)) {
        const auto result = std::to_chars(buffer, end, static_cast<int>(value));
        out.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
        return;
    }
    // So has a number from 1 to 10^9 with one to three decimals, as most entered values are: the
    // fewest decimals whose value reads back as the number are its shortest form (any other text
    // of as few digits is at least 0.001 away, far more than the spacing of doubles there), and
    // its fixed form is shorter than the exponent form.
    if (magnitude >= 1 && magnitude < 1e9 && value != std::trunc(value)) {
        static constexpr double Scales[] = {10, 100, 1000};
        for (int places = 1; places <= 3; ++places) {
            const double scale = Scales[places - 1];
            const double scaled = std::round(magnitude * scale);
            if (scaled / scale != magnitude)
                continue;
            const auto digits = static_cast<std::int64_t>(scaled);
            const auto unit = static_cast<std::int64_t>(scale);
            char *p = buffer;
            if (value < 0)
                *p++ = '-';
            p = std::to_chars(p, end, digits / unit).ptr;
            *p++ = '.';
            std::int64_t fraction = digits % unit;
            for (int i = places - 1; i >= 0; --i) {
                p[i] = static_cast<char>('0' + fraction % 10);
                fraction /= 10;
            }
            p += places;
            out.append(buffer, static_cast<std::size_t>(p - buffer));
            return;
        }
    }
    const auto result = std::to_chars(buffer, end, value);
    out.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

void PutInteger(std::string &out, std::int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

// The characters of UTF-8 text, with the escapes JSON needs. Runs that need none are copied
// whole.
void PutEscapedUtf8(std::string &out, std::string_view utf8)
{
    std::size_t run = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(utf8.data() + run, i - run);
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
            out.push_back(Hex[u >> 4]);
            out.push_back(Hex[u & 15]);
        }
    }
    out.append(utf8.data() + run, utf8.size() - run);
}

void PutEscapedUtf8(std::string &out, QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    PutEscapedUtf8(out, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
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

void PutString(std::string &out, const QString &value)
{
    out.push_back('"');
    // UTF-8 has no form for a surrogate without its partner; such a unit, which a catalogue may
    // hold, is written as a \uXXXX escape so that it reads back as the same unit.
    qsizetype start = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (!value.at(i).isSurrogate() || !IsLoneSurrogate(value, i))
            continue;
        PutEscapedUtf8(out, QStringView(value).mid(start, i - start));
        const char16_t unit = value.at(i).unicode();
        out.append("\\u");
        out.append(QByteArray::number(static_cast<uint>(unit), 16).toUpper().toStdString());
        start = i + 1;
    }
    PutEscapedUtf8(out, QStringView(value).mid(start));
    out.push_back('"');
}

} // namespace

TJsonWriter::TJsonWriter(TJsonSink sink, std::size_t chunkSize)
    : FSink(std::move(sink)), FChunkSize(chunkSize)
{
    FText.reserve(FChunkSize + 4096);
}

QByteArray TJsonWriter::Text() const
{
    return QByteArray(FText.data(), static_cast<qsizetype>(FText.size()));
}

void TJsonWriter::Flush()
{
    if (!FSink || FText.empty())
        return;
    FSink(FText.data(), FText.size());
    // clear keeps the buffer for the next chunk.
    FText.clear();
}

void TJsonWriter::NewLine(std::size_t depth)
{
    FText.push_back('\n');
    FText.append(depth * 2, ' ');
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
    if (level.Count++ > 0) {
        if (level.Compact)
            FText.append(", ");
        else
            FText.push_back(',');
    }
    if (!level.Compact)
        NewLine(FLevels.size());
}

void TJsonWriter::Key(std::string_view name)
{
    Level &level = FLevels.back();
    if (level.Count++ > 0)
        FText.push_back(',');
    NewLine(FLevels.size());
    // Names are the program's own UTF-8 literals: written as they are, with the escapes JSON needs.
    FText.push_back('"');
    PutEscapedUtf8(FText, name);
    FText.append("\": ");
    FAfterKey = true;
}

void TJsonWriter::BeginObject()
{
    BeforeValue();
    FText.push_back('{');
    FLevels.push_back({true, false, 0});
}

void TJsonWriter::EndObject()
{
    const bool empty = FLevels.back().Count == 0;
    FLevels.pop_back();
    if (!empty)
        NewLine(FLevels.size());
    FText.push_back('}');
    if (FLevels.empty())
        FText.push_back('\n');
    AfterValue();
}

void TJsonWriter::BeginArray(bool compact)
{
    BeforeValue();
    FText.push_back('[');
    FLevels.push_back({false, compact, 0});
}

void TJsonWriter::EndArray()
{
    const Level level = FLevels.back();
    FLevels.pop_back();
    if (!level.Compact && level.Count > 0)
        NewLine(FLevels.size());
    FText.push_back(']');
    if (FLevels.empty())
        FText.push_back('\n');
    AfterValue();
}

void TJsonWriter::Value(double value)
{
    BeforeValue();
    PutNumber(FText, value);
    AfterValue();
}

void TJsonWriter::Value(std::int32_t value)
{
    Value(static_cast<std::int64_t>(value));
}

void TJsonWriter::Value(std::int64_t value)
{
    BeforeValue();
    PutInteger(FText, value);
    AfterValue();
}

void TJsonWriter::Value(const QString &value)
{
    BeforeValue();
    PutString(FText, value);
    AfterValue();
}

void TJsonWriter::Boolean(bool value)
{
    BeforeValue();
    FText.append(value ? "true" : "false");
    AfterValue();
}

void TJsonWriter::Null()
{
    BeforeValue();
    FText.append("null");
    AfterValue();
}
