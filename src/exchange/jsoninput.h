#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What every JSON input goes through before its values are read. Editors put a byte order mark
// in front of UTF-8 text, and the parser keeps only the last of two equal keys in an object
// without a word; an import must neither stumble over the one nor drop a value for the other.

/// Json without a leading UTF-8 byte order mark (EF BB BF); other text as it is.
QByteArray WithoutByteOrderMark(const QByteArray &Json);

/// The path of the first key that repeats an earlier key of its object, as JsonMember and
/// JsonElement write it ("Items[1].Name"), or nothing. Keys are compared as the parser decodes
/// them ("N\u0061me" is "Name"). Meant for text the parser has accepted, where the answer is
/// exact; any other bytes give some answer, never a crash.
std::optional<QString> FirstDuplicateKey(const QByteArray &Json);

/// The path of member Key of the value at Path ("turbine.model_name"; Key alone at the top).
QString JsonMember(const QString &Path, const QString &Key);
/// The path of element Index of the array at Path ("operating_modes[2]").
QString JsonElement(const QString &Path, qsizetype Index);
