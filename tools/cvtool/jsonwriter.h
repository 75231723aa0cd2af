#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Where a writer hands its text on as it goes; it reports a failure by throwing.
using TJsonSink = std::function<void(const char *data, std::size_t size)>;

/// Writes indented JSON text. Objects put each member on a line of its own; an array opened as
/// compact keeps its elements on one line, which suits the many short number tables of a catalogue.
class TJsonWriter
{
public:
    /// Keeps the whole text, for Text().
    TJsonWriter() = default;
    /// Hands the text to sink in pieces of about chunkSize bytes while it is written, and what is
    /// left once the outermost value is closed, so that a large document never sits in memory.
    explicit TJsonWriter(TJsonSink sink, std::size_t chunkSize = 256 * 1024);

    void BeginObject();
    void EndObject();
    void BeginArray(bool compact = false);
    void EndArray();
    /// The name of the next object member.
    void Key(std::string_view name);

    /// The shortest text that reads back as the same double; null for NaN and infinities, which
    /// JSON cannot hold.
    void Value(double value);
    void Value(std::int32_t value);
    void Value(std::int64_t value);
    /// A JSON string literal in UTF-8.
    void Value(const QString &value);
    void Boolean(bool value);
    void Null();

    /// The text written so far (with a sink: not yet handed on), with a final line break once
    /// the outermost value is closed.
    QByteArray Text() const;
    /// Hands the text written so far to the sink.
    void Flush();

private:
    struct Level
    {
        bool IsObject;
        bool Compact;
        int Count;
    };
    void BeforeValue();
    void NewLine(std::size_t depth);
    /// Hands the text on once a chunk is full or the document is complete.
    void AfterValue()
    {
        if (FSink && (FText.size() >= FChunkSize || FLevels.empty()))
            Flush();
    }

    TJsonSink FSink;
    std::size_t FChunkSize = 0;
    std::string FText;
    std::vector<Level> FLevels;
    bool FAfterKey = false;
};
