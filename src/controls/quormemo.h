#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <QStringList>

/// A multi-line note edit with the read-only colours of the validating edits.
/// Enter starts a new line, Tab moves to the next control and long lines wrap.
class TQuorMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TQuorMemo(QWidget *parent = nullptr);

    /// The text, one string per line.
    QStringList Lines() const;
    void SetLines(const QStringList &Lines);

    bool ReadOnly() const { return FReadOnly; }
    /// Read-only memos are no tab stops and show the read-only colours.
    void SetReadOnly(bool Value);

    /// Remembers the current colours as the normal ones.
    void BackUpColors();
    /// Takes over the text as leaving the memo does (exited()), for a command that runs while
    /// the memo still has the focus.
    void CommitEntry() { emit exited(); }

signals:
    /// The text changed (by the user or the program).
    void changed();
    /// The focus left the memo (or CommitEntry took the text over).
    void exited();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    void ApplyColors(const QColor &Background, const QColor &Text);

    bool FReadOnly = false;
    QColor FNormalColor;
    QColor FNormalFontColor;
};
