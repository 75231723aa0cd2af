/*
 * Line edits that filter, check and display string, integer and double entries. A typed key is
 * tried out on a copy of the text and passed on only if AcceptsKey() agrees; leaving for another
 * control or calling CommitEntry() then runs CheckAndShow(), which asks the subclass's IsValid()
 * and shows either the value or the error. The modified flag separates the user's entries from
 * text set by the program, and the numeric edits take over only modified text. Program changes
 * therefore go through SetTextKeepingState(), which preserves that flag and the multi-edit mark.
 */
#include "validateedit.h"

#include "visualizer.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QToolTip>

#include <cmath>

namespace {

// The edits share these texts, so they have one translation context.
QString NotAValue()
{
    return TValidateEdit::tr("非有效值");
}

QString InvalidValue()
{
    return TValidateEdit::tr("值无效");
}

QString OnlyNumbers()
{
    return TValidateEdit::tr("这里只能输入数字");
}

bool IsEnter(const QKeyEvent *event)
{
    // Qt reports the main Enter key and the keypad one under different codes.
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Leaving for a menu or another window is not leaving the edit for another control.
bool LeavesForAnotherControl(const QFocusEvent *event)
{
    // The menu bar taking the focus (Alt, F10) leaves the entry as a menu does: to come back.
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason && event->reason() != Qt::MenuBarFocusReason;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TValidateEdit

TValidateEdit::TValidateEdit(QWidget *parent) : QLineEdit(parent)
{
    // The normal colours have to be stored before the first text change, because OnTextChanged()
    // recolours the edit from them.
    BackUpColors();
    connect(this, &QLineEdit::textChanged, this, &TValidateEdit::OnTextChanged);
}

bool TValidateEdit::IsValid()
{
    ClearError();
    return true;
}

bool TValidateEdit::IsValid(const QString &) const
{
    return true;
}

// Only records the error; nothing is visible until ShowError() runs.
void TValidateEdit::SetError(int Code, const QString &Message)
{
    FErrorCode = Code;
    FErrorstring = Message;
}

void TValidateEdit::ShowError()
{
    setToolTip(FErrorstring);
    FShowingError = true;
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::Base, Visualizer.ErrorColor());
    setPalette(p);
}

// Shows at once whether a value set by the program is in range, without waiting for the focus to
// leave. A read-only edit is not marked, since the user could not correct it. HideError() resets
// the tooltip to the stored hint, so it runs only when an error is actually showing.
void TValidateEdit::ShowProgramValueState(const QString &RangeMessage)
{
    if (!RangeMessage.isEmpty() && !FReadOnly) {
        SetError(1, RangeMessage);
        ShowError();
        return;
    }
    ClearError();
    if (FShowingError)
        HideError();
}

void TValidateEdit::HideError()
{
    setToolTip(FNormalHintText);
    FShowingError = false;
    // Recolours by state rather than with the plain normal colours, so a read-only or multi-edit
    // field gets its own look back.
    UpdateColors();
}

// Must not run while an error is showing: the error colour and message would be stored as the
// normal colour and hint, and HideError() would then restore them.
void TValidateEdit::BackUpColors()
{
    FNormalColor = palette().color(QPalette::Active, QPalette::Base);
    FNormalFontColor = palette().color(QPalette::Active, QPalette::Text);
    FNormalHintText = toolTip();
}

void TValidateEdit::ApplyColors(const QColor &Background, const QColor &Text)
{
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, Background);
        p.setColor(group, QPalette::Text, Text);
    }
    setPalette(p);
}

void TValidateEdit::UpdateColors()
{
    const TControlColors colors = Visualizer.StateColors(
        FReadOnly, FUseDifferentValues, FDifferentValues, {FNormalColor, FNormalFontColor});
    ApplyColors(colors.Background, colors.Text);
}

void TValidateEdit::SetReadOnly(bool Value)
{
    FReadOnly = Value;
    QLineEdit::setReadOnly(Value);
    setFocusPolicy(Value ? Qt::ClickFocus : Qt::StrongFocus);
    UpdateColors();
}

void TValidateEdit::SetUsingDifferentValues(bool Different)
{
    FUseDifferentValues = true;
    // The mark is only set here, not cleared, so one differing item is enough. With the edit at 5,
    // adding 7 and then 5 leaves it marked.
    if (Different)
        FDifferentValues = true;
    UpdateColors();
}

// setText() clears the modified flag, and its textChanged signal makes OnTextChanged() clear the
// multi-edit mark, so both are saved first and put back. Listeners still get changed(). Equal text
// returns early, which also spares the cursor position and the undo history.
void TValidateEdit::SetTextKeepingState(const QString &Text)
{
    if (Text == text())
        return;
    const bool modified = isModified();
    const bool different = FDifferentValues;
    setText(Text);
    setModified(modified);
    if (FDifferentValues != different) {
        FDifferentValues = different;
        UpdateColors();
    }
}

void TValidateEdit::OnTextChanged()
{
    // During an undo keyPressEvent() decides afterwards what the new text means, so the signal is
    // ignored here.
    if (FUndoing)
        return;
    emit changed();
    FDifferentValues = false;
    UpdateColors();
}

// Enter on differing values accepts the shown text for all of them. Setting the modified flag
// matters because ParseText() would otherwise ignore text in which no character was typed.
void TValidateEdit::EnterPressed()
{
    if (FDifferentValues) {
        FDifferentValues = false;
        setModified(true);
        UpdateColors();
    }
}

bool TValidateEdit::AcceptsKey(const QString &) const
{
    return true;
}

QString TValidateEdit::TypedText(const QKeyEvent *event)
{
    return event->text();
}

QString TValidateEdit::RefusedKeyHint(const QString &) const
{
    return {};
}

// On success DisplayValue() rewrites the entry in its display form. On failure the text stays as
// typed, so that the user can correct it.
bool TValidateEdit::CheckAndShow()
{
    if (IsValid()) {
        HideError();
        DisplayValue();
        return true;
    }
    ShowError();
    return false;
}

bool TValidateEdit::CommitEntry()
{
    const bool valid = CheckAndShow();
    // A stored value outside the range that the user has not touched does not stop a command.
    const bool accepted = valid || !isModified();
    // Emitted for a refused entry too; only the return value tells the caller whether to go on.
    emit exited();
    return accepted;
}

void TValidateEdit::focusInEvent(QFocusEvent *event)
{
    // In multi-edit mode the text shows while the edit has the focus.
    if (!FReadOnly && IsValid())
        ApplyColors(FNormalColor, FNormalFontColor);
    QLineEdit::focusInEvent(event);
}

// For a menu or a window switch the entry stays unchecked and exited() is not emitted. Otherwise
// exited() follows even when the check failed, so listeners cannot take it as proof of a valid
// entry.
void TValidateEdit::focusOutEvent(QFocusEvent *event)
{
    if (!LeavesForAnotherControl(event)) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    // A stored value outside the range stays red, but holds the focus only once the user has
    // touched it.
    if (!CheckAndShow() && !FInPlace && isModified())
        Validator.KeepFocus(this, [this] { return FErrorCode != 0; });
    QLineEdit::focusOutEvent(event);
    emit exited();
}

void TValidateEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Undo)) {
        FKey = QChar(26);
        const QString before = text();
        // Silences OnTextChanged() while the base class undoes, since changed() must not go out
        // before the modified flag is right.
        FUndoing = true;
        QLineEdit::keyPressEvent(event);
        FUndoing = false;
        if (FUseDifferentValues) {
            // Ctrl+Z in multi-edit mode brings the differing values back.
            FDifferentValues = !FDifferentValues;
            // With the flag cleared, ParseText() leaves the stored value alone. A second Ctrl+Z
            // flips the mark back.
            setModified(false);
            UpdateColors();
            return;
        }
        // Anywhere else the text it brings back is the user's entry like any typed one: it is
        // marked as touched before the change listeners read it.
        if (text() != before && !FReadOnly) {
            setModified(true);
            OnTextChanged();
        }
        return;
    }
    if (IsEnter(event)) {
        FKey = QChar(13);
        // Runs before the base class handles the key, so that returnPressed() listeners already
        // find the entry marked as modified.
        EnterPressed();
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Ctrl with a letter is a shortcut (Ctrl+V pastes unfiltered); Ctrl+Alt is AltGr and types.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool shortcut = (modifiers & Qt::MetaModifier) ||
                          ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier));
    const QString typed = TypedText(event);
    // Backspace (8), Delete (127) and other control codes, as well as keys without text such as
    // the arrows, go straight to the base class. Deleting is therefore not tested by AcceptsKey().
    const bool printable =
        !typed.isEmpty() && typed.front().unicode() >= 32 && typed.front().unicode() != 127;
    if (!printable || shortcut || FReadOnly) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    FKey = typed.front();
    // Builds the text as it would be after the key: a selection is replaced, otherwise the key is
    // inserted at the cursor. In "125" with the "2" selected, typing 7 gives "175".
    QString candidate = text();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    candidate.replace(start, selectedText().size(), typed);
    if (!AcceptsKey(candidate)) {
        // A refused key is never dropped unseen.
        const QString hint = RefusedKeyHint(typed);
        if (!hint.isEmpty()) {
            QToolTip::showText(mapToGlobal(QPoint(0, height())), hint, this);
            emit keyRefused(hint);
        }
        // The refused key is used up here, so it does not travel on to the parent widget.
        event->accept();
        return;
    }
    // TypedText() may have translated the key; the base class would insert the untranslated event
    // text, so a translated one is inserted directly.
    if (typed == event->text())
        QLineEdit::keyPressEvent(event);
    else
        insert(typed);
    setModified(true);
}

// ---------------------------------------------------------------------------------------------
// TQuorStringEdit

TQuorStringEdit::TQuorStringEdit(QWidget *parent) : TValidateEdit(parent) {}

void TQuorStringEdit::AddMultiEditValue(const QString &AValue)
{
    // Compares with the text now in the edit, so the first item's text must be set before the
    // others are added.
    SetUsingDifferentValues(AValue != text());
}

bool TQuorStringEdit::IsValid()
{
    ClearError();
    if (FMustBeFilled && text().isEmpty()) {
        SetError(1, InvalidValue());
        return false;
    }
    return true;
}

// Applies the same rule to a given text without touching the edit's error state.
bool TQuorStringEdit::IsValid(const QString &Value) const
{
    return !(FMustBeFilled && Value.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// TQuorIntegerEdit

TQuorIntegerEdit::TQuorIntegerEdit(QWidget *parent) : TValidateEdit(parent)
{
    // Digits only: an input method would bypass the key filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    SetAlignment(Qt::AlignRight);
    // Has to be called here: from the base constructor the call would not reach this class's
    // version.
    DisplayValue();
}

TIntegerFormat TQuorIntegerEdit::Format() const
{
    return {FMinValue, FMaxValue, FEmptyValue, FEmptyString};
}

void TQuorIntegerEdit::SetEmptyValue(int Value)
{
    if (Value == FEmptyValue)
        return;
    FEmptyValue = Value;
    // Which value counts as empty has changed, so the text for the unchanged FValue is worked out
    // again.
    DisplayValue();
}

void TQuorIntegerEdit::SetEmptyString(const QString &Value)
{
    if (Value == FEmptyString)
        return;
    FEmptyString = Value;
    // Only the empty value shows this string, so for other values the text stays.
    if (FValue == FEmptyValue)
        SetTextKeepingState(FEmptyString);
}

void TQuorIntegerEdit::SetAlignment(Qt::Alignment Value)
{
    // Drops vertical flags, because the text is centred vertically in any case: AlignRight with
    // AlignTop is stored as AlignRight.
    FAlignment = Value & Qt::AlignHorizontal_Mask;
    setAlignment(FAlignment | Qt::AlignVCenter);
}

// Turns the text into FValue without checking the range. Empty text and FEmptyString stand for
// FEmptyValue. If parsing fails, FValue keeps its last value and FErrorCode takes the position
// reported by the parser. A read-only edit is not parsed, so it keeps the value the program gave
// it.
bool TQuorIntegerEdit::ParseText()
{
    FErrorCode = 0;
    if (FReadOnly)
        return true;
    const QString t = text();
    int result = FEmptyValue;
    if (!t.isEmpty() && t != FEmptyString) {
        int position = 0;
        if (!TIntegerFormat::TryParse(t, result, &position)) {
            FErrorCode = position;
            return false;
        }
    }
    // Text the user has not touched never changes the value.
    if (isModified())
        FValue = result;
    return true;
}

int TQuorIntegerEdit::Value()
{
    // The result is ignored on purpose: for text that does not parse the caller gets the last
    // stored value.
    ParseText();
    return FValue;
}

void TQuorIntegerEdit::SetValue(int Value)
{
    // The edit shows what it is given, so that it never shows a value other than the item's.
    FValue = Value;
    // FValue is set before this line because replacing the text emits changed(), and a listener
    // may read the value right then.
    SetTextKeepingState(Format().DisplayText(Value));
    ShowProgramValueState(RangeMessage(Value));
}

// Returns an empty string when the value is allowed. The bounds are inclusive and the empty value
// is exempt: with a range of 1 to 10 and an empty value of 0, 0 passes while -1 and 11 get a
// message.
QString TQuorIntegerEdit::RangeMessage(int Value) const
{
    if (Value == FEmptyValue)
        return {};
    if (Value < FMinValue)
        return tr("最小值是 %1").arg(FMinValue);
    if (Value > FMaxValue)
        return tr("最大值是 %1").arg(FMaxValue);
    return {};
}

void TQuorIntegerEdit::SetText(const QString &Value)
{
    int v = FEmptyValue;
    // Text that does not parse counts as 0, whereas empty text counts as FEmptyValue. Unlike
    // SetValue(), no range check follows.
    if (Value != FEmptyString && !Value.isEmpty() && !TIntegerFormat::TryParse(Value, v))
        v = 0;
    FValue = v;
    SetTextKeepingState(Value == FEmptyString ? FEmptyString : Format().DisplayText(v));
}

void TQuorIntegerEdit::AddMultiEditValue(int AValue)
{
    SetUsingDifferentValues(AValue != Value());
}

bool TQuorIntegerEdit::IsValid()
{
    if (FReadOnly) {
        ClearError();
        return true;
    }
    if (!ParseText()) {
        SetError(FErrorCode, NotAValue());
        return false;
    }
    // Checks FValue rather than the text, so an untouched entry is judged by its stored value.
    const QString range = RangeMessage(FValue);
    if (!range.isEmpty()) {
        SetError(1, range);
        return false;
    }
    ClearError();
    return true;
}

void TQuorIntegerEdit::DisplayValue()
{
    // While an error stands, the faulty text is kept instead of being replaced by the last stored
    // value.
    if (FErrorCode != 0)
        return;
    SetTextKeepingState(Format().DisplayText(FValue));
}

bool TQuorIntegerEdit::AcceptsKey(const QString &Candidate) const
{
    return Format().AcceptsCandidate(Candidate);
}

QString TQuorIntegerEdit::RefusedKeyHint(const QString &Typed) const
{
    // A decimal separator is part of a number, so "numbers only" would puzzle the user; it gets a
    // hint about whole numbers instead.
    if (Typed == QLatin1String(".") || Typed == QLatin1String(",") ||
        Typed == QLocale().decimalPoint())
        return tr("这里只能输入整数");
    return OnlyNumbers();
}

// ---------------------------------------------------------------------------------------------
// TQuorDoubleEdit

TQuorDoubleEdit::TQuorDoubleEdit(QWidget *parent) : TValidateEdit(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled, false);
    SetAlignment(Qt::AlignRight);
    DisplayValue();
}

TDoubleFormat TQuorDoubleEdit::Format() const
{
    return {FMinValue, FMaxValue, FEmptyValue, FEmptyString, FNumberOfDecimals, FKeepsDigits};
}

void TQuorDoubleEdit::SetEmptyValue(double Value)
{
    if (Value == FEmptyValue)
        return;
    FEmptyValue = Value;
    DisplayValue();
}

void TQuorDoubleEdit::SetEmptyString(const QString &Value)
{
    if (Value == FEmptyString)
        return;
    FEmptyString = Value;
    if (FValue == FEmptyValue)
        SetTextKeepingState(FEmptyString);
}

void TQuorDoubleEdit::SetAlignment(Qt::Alignment Value)
{
    FAlignment = Value & Qt::AlignHorizontal_Mask;
    setAlignment(FAlignment | Qt::AlignVCenter);
}

bool TQuorDoubleEdit::ParseText()
{
    FErrorCode = 0;
    if (FReadOnly)
        return true;
    const QString t = text();
    double result = FEmptyValue;
    if (!t.isEmpty() && t != FEmptyString && !TDoubleFormat::TryParse(t, result)) {
        // The double parser is not asked for a position, so 1 merely says that parsing failed.
        FErrorCode = 1;
        return false;
    }
    if (isModified())
        FValue = result;
    return true;
}

double TQuorDoubleEdit::Value()
{
    ParseText();
    return FValue;
}

void TQuorDoubleEdit::SetValue(double Value)
{
    FValue = Value;
    SetTextKeepingState(Format().DisplayText(Value));
    ShowProgramValueState(RangeMessage(Value));
}

QString TQuorDoubleEdit::RangeMessage(double Value) const
{
    if (Value == FEmptyValue)
        return {};
    // A value that keeps its digits is checked as it is; a rounded one as it shows.
    const double shown = Format().Held(Value);
    // Rounded values carry binary noise, as when 0.1 + 0.2 comes out slightly above 0.3, so they
    // may miss a bound by the tolerance. A value that keeps its digits gets no such margin.
    const double tolerance = FKeepsDigits ? 0.0 : TDoubleFormat::Tolerance;
    if (shown < FMinValue - tolerance)
        return tr("最小值是%1").arg(TDoubleFormat::Fixed(FMinValue, FNumberOfDecimals));
    if (shown > FMaxValue + tolerance)
        return tr("最大值是%1").arg(TDoubleFormat::Fixed(FMaxValue, FNumberOfDecimals));
    return {};
}

void TQuorDoubleEdit::SetText(const QString &Value)
{
    double v = FEmptyValue;
    // As in the integer edit, unreadable text becomes 0 and empty text becomes FEmptyValue.
    if (Value != FEmptyString && !Value.isEmpty() && !TDoubleFormat::TryParse(Value, v))
        v = 0;
    FValue = v;
    SetTextKeepingState(Value == FEmptyString ? FEmptyString : Format().DisplayText(v));
}

void TQuorDoubleEdit::AddMultiEditValue(double AValue)
{
    // Differences up to the tolerance count as equal, so rounding noise alone does not mark the
    // items as differing.
    SetUsingDifferentValues(std::abs(AValue - Value()) > TDoubleFormat::Tolerance);
}

bool TQuorDoubleEdit::IsValid()
{
    if (FReadOnly) {
        ClearError();
        return true;
    }
    if (!ParseText()) {
        SetError(1, NotAValue());
        return false;
    }
    // The empty value is recognised by exact comparison, so it skips both Held() and the range
    // check. Other values are replaced by their held form, so that the check and the display work
    // with the same number.
    if (FValue != FEmptyValue) {
        FValue = Format().Held(FValue);
        const QString range = RangeMessage(FValue);
        if (!range.isEmpty()) {
            SetError(1, range);
            return false;
        }
    }
    ClearError();
    return true;
}

void TQuorDoubleEdit::DisplayValue()
{
    if (FErrorCode != 0)
        return;
    SetTextKeepingState(Format().DisplayText(FValue));
}

bool TQuorDoubleEdit::AcceptsKey(const QString &Candidate) const
{
    return Format().AcceptsCandidate(Candidate);
}

QString TQuorDoubleEdit::RefusedKeyHint(const QString &) const
{
    // A decimal separator can belong to a valid entry here, so one hint covers every refused key.
    return OnlyNumbers();
}

// Makes the keypad's decimal key type the locale's separator: under a German locale its "."
// becomes ",". With Shift, Ctrl or Alt held the key keeps its own text. keyPressEvent() notices
// the difference from the event text and inserts the result itself.
QString TQuorDoubleEdit::TypedText(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    FDecimalPressed = (modifiers & Qt::KeypadModifier) &&
                      (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma) &&
                      !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    QString text = event->text();
    if (FDecimalPressed && !text.isEmpty()) {
        text = QLocale().decimalPoint();
        FDecimalPressed = false;
    }
    return text;
}
