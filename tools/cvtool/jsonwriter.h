#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string_view>
#include <vector>

/// Appends the shortest text that reads back as the same double; null for NaN and infinities,
/// which JSON cannot hold.
void AppendJsonNumber(QByteArray &out, double value);
/// Appends the string as a JSON string literal in UTF-8.
void AppendJsonString(QByteArray &out, const QString &value);

/// Writes indented JSON text. Objects put each member on a line of its own; an array opened as
/// compact keeps its elements on one line, which suits the many short number tables of a catalogue.
class TJsonWriter
{
public:
    void BeginObject();
    void EndObject();
    void BeginArray(bool compact = false);
    void EndArray();
    /// The name of the next object member.
    void Key(std::string_view name);

    void Value(double value);
    void Value(std::int32_t value);
    void Value(std::int64_t value);
    void Value(const QString &value);
    void Null();

    /// The text written so far, with a final line break once the outermost value is closed.
    const QByteArray &Text() const { return FText; }

private:
    struct Level
    {
        bool IsObject;
        bool Compact;
        int Count;
    };
    void BeforeValue();
    void NewLine(std::size_t depth);

    QByteArray FText;
    std::vector<Level> FLevels;
    bool FAfterKey = false;
};
