#pragma once

#include "numberformat.h"

#include <QObject>
#include <QPointer>

class QWidget;
class TQuorGrid;
class TValidateEdit;
class TQuorIntegerEdit;
class TQuorDoubleEdit;
class TQuorStringEdit;

/// A cell editor of a TQuorGrid: the rules of the cells it serves and the validating edit it
/// shows inside a cell while the user edits it. A page creates its editor objects as children of
/// the grid they serve (new TQuorGridDoubleEdit(grid)), so that they live as long as the grid,
/// sets their properties once and hands them out from the grid's editor-type hook. One editor
/// object may serve any number of cells.
class TQuorGridEditLink : public QObject
{
    Q_OBJECT
public:
    explicit TQuorGridEditLink(QObject *parent = nullptr);

    /// Creates the inner edit inside the cell; the grid owns and deletes it when editing ends.
    virtual QWidget *CreateEditor(QWidget *aParent) = 0;
    /// Passes this editor's properties on to the inner edit.
    virtual void SetProperties() = 0;
    /// Shows a cell text in the inner edit (numeric edits reformat it).
    virtual void SetEditorValue(const QString &s);
    /// The inner edit's text, in canonical form when it is valid.
    virtual QString GetEditorValue();

    /// Checks a cell text by this editor's rules.
    virtual bool IsValid(const QString &Value) const = 0;
    /// The error text the grid shows for an invalid cell.
    virtual QString ErrorText() const = 0;
    /// The text a valid value is stored as; unchanged for text cells.
    virtual QString ReformatString(const QString &Value) const { return Value; }
    /// Horizontal alignment of the cells (right for numbers).
    virtual Qt::Alignment Alignment() const { return Qt::AlignLeft; }
    /// True for editors whose cells hold numbers and are written reformatted.
    virtual bool IsNumeric() const { return false; }

protected:
    /// Marks the edit as a cell editor: on leaving it neither keeps the focus nor shows an error.
    void AdoptEdit(TValidateEdit *Edit);
    /// The error text of a number cell: "<min> <= 值 <= <max>" in the program's language.
    static QString RangeText(const QString &Min, const QString &Max);

    QPointer<TValidateEdit> FEditControl;

private:
    friend class TQuorGrid;
    bool EditorModified() const;
};

/// Whole-number cells: MinValue, MaxValue, EmptyValue, EmptyString and Alignment, with the rules
/// of TQuorIntegerEdit.
class TQuorGridIntegerEdit : public TQuorGridEditLink
{
    Q_OBJECT
public:
    explicit TQuorGridIntegerEdit(QObject *parent = nullptr);

    int MinValue() const { return FFormat.MinValue; }
    void SetMinValue(int Value) { FFormat.MinValue = Value; }
    int MaxValue() const { return FFormat.MaxValue; }
    void SetMaxValue(int Value) { FFormat.MaxValue = Value; }
    int EmptyValue() const { return FFormat.EmptyValue; }
    void SetEmptyValue(int Value) { FFormat.EmptyValue = Value; }
    QString EmptyString() const { return FFormat.EmptyString; }
    void SetEmptyString(const QString &Value) { FFormat.EmptyString = Value; }
    Qt::Alignment Alignment() const override { return FAlignment; }
    void SetAlignment(Qt::Alignment Value) { FAlignment = Value & Qt::AlignHorizontal_Mask; }

    int StringToInteger(const QString &Value) const { return FFormat.StringToInteger(Value); }
    QString IntegerToString(int Value) const { return FFormat.IntegerToString(Value); }
    QString ReformatString(const QString &Value) const override
    {
        return FFormat.ReformatString(Value);
    }
    bool IsValid(const QString &Value) const override { return FFormat.IsValid(Value); }
    /// "<min> <= 值 <= <max>", each bound as IntegerToString shows it.
    QString ErrorText() const override;
    bool IsNumeric() const override { return true; }

    QWidget *CreateEditor(QWidget *aParent) override;
    void SetProperties() override;
    TQuorIntegerEdit *Edit() const;

private:
    TIntegerFormat FFormat;
    Qt::Alignment FAlignment = Qt::AlignRight;
};

/// Decimal cells: MinValue, MaxValue, EmptyValue, EmptyString, NumberOfDecimals and Alignment,
/// with the rules of TQuorDoubleEdit.
///
/// A cell shows what it holds: it keeps every digit typed or pasted (within the range), and
/// NumberOfDecimals is the fewest decimals it shows (TDoubleFormat::KeepsDigits). Cells that show
/// derived values, which nobody enters, may be rounded to NumberOfDecimals instead
/// (SetKeepsDigits(false)).
class TQuorGridDoubleEdit : public TQuorGridEditLink
{
    Q_OBJECT
public:
    explicit TQuorGridDoubleEdit(QObject *parent = nullptr);

    double MinValue() const { return FFormat.MinValue; }
    void SetMinValue(double Value) { FFormat.MinValue = Value; }
    double MaxValue() const { return FFormat.MaxValue; }
    void SetMaxValue(double Value) { FFormat.MaxValue = Value; }
    double EmptyValue() const { return FFormat.EmptyValue; }
    void SetEmptyValue(double Value) { FFormat.EmptyValue = Value; }
    QString EmptyString() const { return FFormat.EmptyString; }
    void SetEmptyString(const QString &Value) { FFormat.EmptyString = Value; }
    int NumberOfDecimals() const { return FFormat.NumberOfDecimals; }
    void SetNumberOfDecimals(int Value) { FFormat.NumberOfDecimals = Value; }
    /// On by default.
    bool KeepsDigits() const { return FFormat.KeepsDigits; }
    void SetKeepsDigits(bool Value) { FFormat.KeepsDigits = Value; }
    Qt::Alignment Alignment() const override { return FAlignment; }
    void SetAlignment(Qt::Alignment Value) { FAlignment = Value & Qt::AlignHorizontal_Mask; }
    /// The rules of the cells.
    const TDoubleFormat &Format() const { return FFormat; }

    double StringToDouble(const QString &Value) const { return FFormat.StringToDouble(Value); }
    QString DoubleToString(double Value) const { return FFormat.DoubleToString(Value); }
    QString ReformatString(const QString &Value) const override
    {
        return FFormat.ReformatString(Value);
    }
    bool IsValid(const QString &Value) const override { return FFormat.IsValid(Value); }
    /// "<min> <= 值 <= <max>", each bound as DoubleToString shows it.
    QString ErrorText() const override;
    bool IsNumeric() const override { return true; }

    QWidget *CreateEditor(QWidget *aParent) override;
    void SetProperties() override;
    TQuorDoubleEdit *Edit() const;

private:
    TDoubleFormat FFormat;
    Qt::Alignment FAlignment = Qt::AlignRight;
};

/// Text cells; with MustBeFilled an empty cell is invalid ("值无效").
class TQuorGridStringEdit : public TQuorGridEditLink
{
    Q_OBJECT
public:
    explicit TQuorGridStringEdit(QObject *parent = nullptr);

    bool MustBeFilled() const { return FMustBeFilled; }
    void SetMustBeFilled(bool Value) { FMustBeFilled = Value; }

    bool IsValid(const QString &Value) const override
    {
        return !(FMustBeFilled && Value.isEmpty());
    }
    QString ErrorText() const override;

    QWidget *CreateEditor(QWidget *aParent) override;
    void SetProperties() override;
    TQuorStringEdit *Edit() const;

private:
    bool FMustBeFilled = false;
};
