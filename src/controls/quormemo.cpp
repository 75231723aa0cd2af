/*
 * Swaps a plain-text edit between its normal colours, remembered at construction, and the
 * read-only ones, and reports losing the focus as exited().
 */
#include "quormemo.h"

#include "visualizer.h"

#include <QFocusEvent>

TQuorMemo::TQuorMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    BackUpColors();
    setTabChangesFocus(true);
    setLineWrapMode(WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, &TQuorMemo::changed);
}

QStringList TQuorMemo::Lines() const
{
    const QString text = toPlainText();
    // Splitting an empty string would give one empty entry, so an empty memo returns no lines. A
    // trailing newline does count: "a\n" gives "a" and "".
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TQuorMemo::SetLines(const QStringList &Lines)
{
    setPlainText(Lines.join(QLatin1Char('\n')));
}

void TQuorMemo::BackUpColors()
{
    FNormalColor = palette().color(QPalette::Active, QPalette::Base);
    FNormalFontColor = palette().color(QPalette::Active, QPalette::Text);
}

void TQuorMemo::ApplyColors(const QColor &Background, const QColor &Text)
{
    QPalette p = palette();
    // The Disabled group is left alone, so it keeps the colours it had.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, Background);
        p.setColor(group, QPalette::Text, Text);
    }
    setPalette(p);
}

void TQuorMemo::SetReadOnly(bool Value)
{
    FReadOnly = Value;
    setReadOnly(Value);
    setFocusPolicy(Value ? Qt::ClickFocus : Qt::StrongFocus);
    if (Value)
        ApplyColors(Visualizer.ReadOnlyColor(), Visualizer.ReadOnlyFontColor());
    else
        ApplyColors(FNormalColor, FNormalFontColor);
}

void TQuorMemo::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    // Switching windows or opening a popup only interrupts the entry and does not end it.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit exited();
}
