#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <QStringList>

/// A multi-line note edit with the read-only colours of the validating edits.
/// Enter starts a new line (WantReturns), Tab moves to the next control (WantTabs off) and long
/// lines wrap (WordWrap) unless switched otherwise.
class TQuorMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    enum TScrollStyle
    {
        ssNone,
        ssHorizontal,
        ssVertical,
        ssBoth
    };

    explicit TQuorMemo(QWidget *parent = nullptr);

    /// The text, one string per line.
    QStringList Lines() const;
    void SetLines(const QStringList &Lines);

    bool ReadOnly() const { return FReadOnly; }
    /// Read-only memos are no tab stops and show the read-only colours.
    void SetReadOnly(bool Value);

    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool Value) { FWantReturns = Value; }
    bool WantTabs() const { return !tabChangesFocus(); }
    void SetWantTabs(bool Value) { setTabChangesFocus(!Value); }
    bool WordWrap() const { return lineWrapMode() != NoWrap; }
    void SetWordWrap(bool Value) { setLineWrapMode(Value ? WidgetWidth : NoWrap); }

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
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void ApplyColors(const QColor &Background, const QColor &Text);

    bool FReadOnly = false;
    QColor FNormalColor;
    QColor FNormalFontColor;
    TScrollStyle FScrollBars = ssNone;
    bool FWantReturns = true;
};
