#pragma once

#include "numberformat.h"

#include <QColor>
#include <QLineEdit>

class TQuorGridEditLink;

/// A single-line edit that knows what it may hold, checks its content when the focus leaves it
/// and shows its state by colour: normal, read-only, red with the message as tool-tip when the
/// check failed, aqua in multi-edit mode.
///
/// While Validator.ErrorKeepsFocus() is on, the focus returns to an edit that the user left with an
/// invalid entry. Use SetReadOnly (not QLineEdit::setReadOnly) and listen to changed() and
/// exited() rather than textChanged()/editingFinished(): exited() comes after the check on
/// leaving, also when it failed. Ctrl+Z is an ordinary change of the text (changed() follows),
/// except in multi-edit mode, where it brings the differing values back unannounced.
/// A key the edit refuses shows a hint beside the edit (keyRefused()).
class TValidateEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TValidateEdit(QWidget *parent = nullptr);

    /// Checks the content; sets ErrorCode() and Errorstring().
    virtual bool IsValid();
    /// Checks a candidate text without side effects.
    virtual bool IsValid(const QString &Value) const;

    /// Shows Errorstring() as tool-tip on the error colour.
    void ShowError();
    /// Takes over the entry as leaving the edit does (the check, then the canonical form or the
    /// error, then exited()), for a command that runs while the edit still has the focus.
    /// False when the user's entry is invalid: the edit stays red and the command must stop.
    bool CommitEntry();
    /// Remembers the current background, text colour and tool-tip as the normal ones.
    void BackUpColors();

    int ErrorCode() const { return FErrorCode; }
    QString Errorstring() const { return FErrorstring; }
    /// Multi-edit mode: the gathered values differ (their text is hidden).
    bool DifferentValues() const { return FDifferentValues; }
    bool InMultiEditMode() const { return FUseDifferentValues; }

    bool ReadOnly() const { return FReadOnly; }
    /// Read-only edits are no tab stops and show the read-only colours.
    void SetReadOnly(bool Value);

signals:
    /// The text changed, by the user or by the program, except through Ctrl+Z in multi-edit mode.
    void changed();
    /// The focus left the edit (or CommitEntry took the entry over); emitted after the check.
    void exited();
    /// A typed character was refused; Hint says why and shows as tool-tip beside the edit.
    void keyRefused(const QString &Hint);

protected:
    /// Rewrites the text in canonical form (numeric edits); does nothing while in error.
    virtual void DisplayValue() {}
    /// Whether a typed character may enter; Candidate is the text as it would become.
    virtual bool AcceptsKey(const QString &Candidate) const;
    /// The character a key event types; the double edit turns the keypad key into the locale's
    /// decimal separator.
    virtual QString TypedText(const QKeyEvent *event);
    /// The hint shown when AcceptsKey refused Typed.
    virtual QString RefusedKeyHint(const QString &Typed) const;
    /// The check on leaving, shown: the canonical form when valid, else the error.
    bool CheckAndShow();
    /// After the program set a value: red with the range message when the value lies outside
    /// the range (the edit still shows it), normal otherwise.
    void ShowProgramValueState(const QString &RangeMessage);

    void UpdateColors();
    void HideError();
    void SetError(int Code, const QString &Message);
    void ClearError() { SetError(0, {}); }
    void SetUsingDifferentValues(bool Different);
    /// Sets the text while keeping Modified and DifferentValues as they were.
    void SetTextKeepingState(const QString &Text);

    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    int FErrorCode = 0;
    QString FErrorstring;
    QColor FNormalColor;
    QColor FNormalFontColor;
    QString FNormalHintText;
    bool FDifferentValues = false;
    bool FReadOnly = false;
    QChar FKey;
    bool FUseDifferentValues = false;

private:
    friend class TQuorGridEditLink;
    void OnTextChanged();
    /// What Enter does: in multi-edit mode it accepts the shown value for all items.
    void EnterPressed();
    void ApplyColors(const QColor &Background, const QColor &Text);

    bool FShowingError = false;
    bool FUndoing = false;
    bool FInPlace = false; // a grid's cell editor: the grid keeps the focus, not the edit
};

/// A text edit; with MustBeFilled an empty text fails with "值无效".
class TQuorStringEdit : public TValidateEdit
{
    Q_OBJECT
public:
    explicit TQuorStringEdit(QWidget *parent = nullptr);

    QString Value() const { return text(); }
    void SetValue(const QString &Value) { setText(Value); }
    bool MustBeFilled() const { return FMustBeFilled; }
    void SetMustBeFilled(bool Value) { FMustBeFilled = Value; }
    /// Multi-edit mode: marks the values as different unless AValue equals the text exactly.
    void AddMultiEditValue(const QString &AValue);

    bool IsValid() override;
    bool IsValid(const QString &Value) const override;

private:
    bool FMustBeFilled = false;
};

/// A whole-number edit with a range and an empty value shown as EmptyString ("--" on the pages).
/// Only keys that keep the text a number (or a prefix of EmptyString, or "-") are typed.
class TQuorIntegerEdit : public TValidateEdit
{
    Q_OBJECT
public:
    explicit TQuorIntegerEdit(QWidget *parent = nullptr);

    int MinValue() const { return FMinValue; }
    void SetMinValue(int Value) { FMinValue = Value; }
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int Value) { FMaxValue = Value; }
    int EmptyValue() const { return FEmptyValue; }
    /// Shows the value anew when the empty value changes.
    void SetEmptyValue(int Value);
    QString EmptyString() const { return FEmptyString; }
    /// Shows the new text at once when the edit holds the empty value.
    void SetEmptyString(const QString &Value);
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment Value);

    /// The value as read from the text the user typed; else the value last set or accepted.
    int Value();
    /// EmptyValue shows EmptyString, any other value its digits; a value outside the range
    /// shows red with its message, but leaving the untouched edit does not hold the focus.
    void SetValue(int Value);
    QString Text() const { return text(); }
    /// Converts the text (0 when it does not convert) and shows it in canonical form.
    void SetText(const QString &Value);

    int StringToInteger(const QString &Value) const { return Format().StringToInteger(Value); }
    QString IntegerToString(int Value) const { return Format().IntegerToString(Value); }
    QString ReformatString(const QString &Value) const { return Format().ReformatString(Value); }
    /// Multi-edit mode: marks the values as different unless AValue equals Value().
    void AddMultiEditValue(int AValue);

    bool IsValid() override;
    bool IsValid(const QString &Value) const override { return Format().IsValid(Value); }

    TIntegerFormat Format() const;

protected:
    void DisplayValue() override;
    bool AcceptsKey(const QString &Candidate) const override;
    QString RefusedKeyHint(const QString &Typed) const override;

private:
    bool ParseText();
    /// The range message for Value, empty when it is the empty value or within the range.
    QString RangeMessage(int Value) const;

    int FMinValue = 0;
    int FEmptyValue = 0;
    int FMaxValue = 0;
    QString FEmptyString;
    int FValue = 0;
    Qt::Alignment FAlignment = Qt::AlignRight;
};

/// A decimal edit with a range, a number of decimals and an empty value shown as EmptyString.
/// Texts show the decimal separator of the user's locale; a typed point or comma is read as the
/// decimal separator under every locale, and the keypad's decimal key types the locale's one.
class TQuorDoubleEdit : public TValidateEdit
{
    Q_OBJECT
public:
    explicit TQuorDoubleEdit(QWidget *parent = nullptr);

    double MinValue() const { return FMinValue; }
    void SetMinValue(double Value) { FMinValue = Value; }
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double Value) { FMaxValue = Value; }
    double EmptyValue() const { return FEmptyValue; }
    void SetEmptyValue(double Value);
    QString EmptyString() const { return FEmptyString; }
    void SetEmptyString(const QString &Value);
    int NumberOfDecimals() const { return FNumberOfDecimals; }
    void SetNumberOfDecimals(int Value) { FNumberOfDecimals = Value; }
    /// Whether the edit keeps every digit entered (TDoubleFormat::KeepsDigits); off by default.
    bool KeepsDigits() const { return FKeepsDigits; }
    void SetKeepsDigits(bool Value) { FKeepsDigits = Value; }
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment Value);

    double Value();
    /// As the integer edit: any value shows, one outside the range in red.
    void SetValue(double Value);
    QString Text() const { return text(); }
    void SetText(const QString &Value);

    double StringToDouble(const QString &Value) const { return Format().StringToDouble(Value); }
    QString DoubleToString(double Value) const { return Format().DoubleToString(Value); }
    QString ReformatString(const QString &Value) const { return Format().ReformatString(Value); }
    /// Multi-edit mode: marks the values as different when AValue differs by more than 1e-10.
    void AddMultiEditValue(double AValue);

    bool IsValid() override;
    bool IsValid(const QString &Value) const override { return Format().IsValid(Value); }

    TDoubleFormat Format() const;

protected:
    void DisplayValue() override;
    bool AcceptsKey(const QString &Candidate) const override;
    QString TypedText(const QKeyEvent *event) override;
    QString RefusedKeyHint(const QString &Typed) const override;

private:
    bool ParseText();
    QString RangeMessage(double Value) const;

    double FMinValue = 0;
    double FEmptyValue = 0;
    double FMaxValue = 0;
    QString FEmptyString;
    double FValue = 0;
    Qt::Alignment FAlignment = Qt::AlignRight;
    int FNumberOfDecimals = 2;
    bool FKeepsDigits = false;
    bool FDecimalPressed = false;
};
