// The checks every JSON input goes through: the byte order mark and keys given twice.

#include "jsoninput.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonInput, ByteOrderMarkIsDroppedOnlyInFront)
{
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBF{}"), QByteArray("{}"));
    EXPECT_EQ(WithoutByteOrderMark("{}"), QByteArray("{}"));
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB"), QByteArray("\xEF\xBB"));
    EXPECT_EQ(WithoutByteOrderMark("{\"\xEF\xBB\xBF\": 1}"), QByteArray("{\"\xEF\xBB\xBF\": 1}"));
}

TEST(JsonInput, FirstDuplicateKeyIsNamedByItsPath)
{
    const struct
    {
        const char *Json;
        const char *Path; ///< nullptr: no key repeats
    } cases[] = {
        {R"({"a": 1, "b": 2})", nullptr},
        {R"({"a": 1, "a": 2})", "a"},
        {R"({"a": {"b": 1}, "c": {"b": 2}})", nullptr},
        {R"({"a": [{"x": 1}, {"x": 1, "y": [1, "}", {"z": 0, "z": 0}]}]})", "a[1].y[2].z"},
        // Equal as the parser decodes them; strings hold brackets and quotes.
        {R"({"N\u0061me": 1, "Name": 2})", "Name"},
        {R"({"s": "{\"s\": 1", "t": ["]", ","], "s": 3})", "s"},
        {R"([1, true, null, {"k": 1}, -2.5e3, {"k": 1, "k": 2}])", "[5].k"},
        {R"({"a":{"b":{},"b":1}})", "a.b"},
    };
    for (const auto &c : cases) {
        const std::optional<QString> path = FirstDuplicateKey(c.Json);
        if (c.Path)
            EXPECT_EQ(path, QString::fromUtf8(c.Path)) << c.Json;
        else
            EXPECT_FALSE(path) << c.Json << ": " << path->toStdString();
    }
}

// Whatever the bytes, the check ends without a crash: closing brackets without opening ones, a
// byte order mark before the first bracket, strings and escapes cut off at the end.
TEST(JsonInput, AnyBytesAreSafe)
{
    const QByteArray damaged[] = {
        "}",
        "]]]}",
        "\xEF\xBB\xBF{}",
        "\xEF\xBB\xBF[{}]",
        "\"",
        "\"\\",
        "{\"a\\",
        "{\"a\"",
        "{,,}",
        ",",
        ":",
        "x}",
        "{\"a\":1}}",
        "[1]]]",
        "{\"a\":1,\"a\"",
        "1{",
        "",
    };
    for (const QByteArray &bytes : damaged)
        FirstDuplicateKey(bytes);
    // Every cut of a document with nesting, escapes and a repeated key.
    const QByteArray document =
        R"({"a": [1, {"b\"": "}]", "c": [[], {}]}], "d": {"e": null, "e": "x\\"}})";
    EXPECT_EQ(FirstDuplicateKey(document), QStringLiteral("d.e"));
    for (qsizetype n = 0; n <= document.size(); ++n) {
        FirstDuplicateKey(document.left(n));
        FirstDuplicateKey(document.mid(n));
    }
}

} // namespace
