/*
 * Implements a plain-text memo that exchanges its text as a list of lines and signals when the
 * entry is left. Read-only state shows in the palette, and the colours saved by BackUpColors() are
 * the ones that editing mode returns to. Key and focus events pass through two filters, which
 * decide whether Enter reaches the text and whether losing the focus counts as exited().
 */
#include "quormemo.h"

#include "visualizer.h"

#include <QFocusEvent>
#include <QKeyEvent>

TQuorMemo::TQuorMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    // Must run before any SetReadOnly(false), which paints with the colours saved here.
    BackUpColors();
    SetWantTabs(false);
    SetWordWrap(true);
    SetScrollBars(ssNone);
    connect(this, &QPlainTextEdit::textChanged, this, &TQuorMemo::changed);
}

QStringList TQuorMemo::Lines() const
{
    const QString text = toPlainText();
    // Splitting an empty string would give one empty line, so an empty memo is returned as no
    // lines at all.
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

void TQuorMemo::SetScrollBars(TScrollStyle Value)
{
    FScrollBars = Value;
    const bool horizontal = Value == ssHorizontal || Value == ssBoth;
    const bool vertical = Value == ssVertical || Value == ssBoth;
    // ssNone still lets a bar appear once the text overflows, since the policy is then AsNeeded
    // and not AlwaysOff.
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

void TQuorMemo::keyPressEvent(QKeyEvent *event)
{
    // Without WantReturns, Enter belongs to the window (its default button).
    if (!FWantReturns && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TQuorMemo::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    // Switching windows or opening a popup, such as the context menu, leaves the entry open.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit exited();
}
