/*
 * Connects grid cells with the validating edits shown in them. The rules live in the editor
 * object; CreateEditor builds an edit, records it through AdoptEdit and then copies the rules into
 * it with SetProperties. Text goes in through SetEditorValue and comes out through GetEditorValue.
 * The edit belongs to the grid and may vanish at the end of editing, so methods that use the
 * stored pointer check it for null first.
 */
#include "grideditors.h"

#include "quorgrid.h"
#include "validateedit.h"

TQuorGridEditLink::TQuorGridEditLink(QObject *parent) : QObject(parent) {}

void TQuorGridEditLink::AdoptEdit(TValidateEdit *Edit)
{
    Edit->FInPlace = true;
    Edit->setFrame(false);
    // Replaces the previous edit without deleting it; the QPointer turns null by itself when the
    // widget is destroyed.
    FEditControl = Edit;
}

void TQuorGridEditLink::SetEditorValue(const QString &s)
{
    if (!FEditControl)
        return;
    if (auto *e = qobject_cast<TQuorIntegerEdit *>(FEditControl))
        e->SetText(s);
    else if (auto *d = qobject_cast<TQuorDoubleEdit *>(FEditControl))
        d->SetText(s);
    else
        FEditControl->setText(s);
    // Loading a cell is no user change, so the flag is cleared after the text is set.
    FEditControl->setModified(false);
}

QString TQuorGridEditLink::GetEditorValue()
{
    if (!FEditControl)
        return {};
    // The grid reads the text before the edit sees its own focus leave, so the canonical form
    // that leaving would show is produced here.
    if (FEditControl->IsValid())
        FEditControl->DisplayValue();
    // An invalid text comes back as typed, so IsValid can still reject it.
    return FEditControl->text();
}

bool TQuorGridEditLink::EditorModified() const
{
    return FEditControl && FEditControl->isModified();
}

QString TQuorGridEditLink::RangeText(const QString &Min, const QString &Max)
{
    // The two-argument arg fills both markers in one pass, so a percent sign inside a bound's text
    // is not taken for a marker.
    return tr("%1 <= 值 <= %2", "the range a grid cell accepts").arg(Min, Max);
}

// ---------------------------------------------------------------------------------------------

TQuorGridIntegerEdit::TQuorGridIntegerEdit(QObject *parent) : TQuorGridEditLink(parent) {}

QString TQuorGridIntegerEdit::ErrorText() const
{
    return RangeText(IntegerToString(MinValue()), IntegerToString(MaxValue()));
}

QWidget *TQuorGridIntegerEdit::CreateEditor(QWidget *aParent)
{
    auto *edit = new TQuorIntegerEdit(aParent);
    AdoptEdit(edit);
    // Must follow AdoptEdit: SetProperties finds the edit through FEditControl and would do
    // nothing before that is set.
    SetProperties();
    return edit;
}

void TQuorGridIntegerEdit::SetProperties()
{
    // Null while no edit is open; the rules then stay in FFormat until the next CreateEditor
    // passes them on.
    if (TQuorIntegerEdit *edit = Edit()) {
        edit->SetMinValue(FFormat.MinValue);
        edit->SetMaxValue(FFormat.MaxValue);
        edit->SetEmptyString(FFormat.EmptyString);
        edit->SetEmptyValue(FFormat.EmptyValue);
        edit->SetAlignment(FAlignment);
    }
}

TQuorIntegerEdit *TQuorGridIntegerEdit::Edit() const
{
    return qobject_cast<TQuorIntegerEdit *>(FEditControl);
}

// ---------------------------------------------------------------------------------------------

TQuorGridDoubleEdit::TQuorGridDoubleEdit(QObject *parent) : TQuorGridEditLink(parent)
{
    // TDoubleFormat rounds by default. With this set, 3.257 in a two-decimal cell stays 3.257
    // instead of becoming 3.26.
    FFormat.KeepsDigits = true;
}

QString TQuorGridDoubleEdit::ErrorText() const
{
    return RangeText(DoubleToString(MinValue()), DoubleToString(MaxValue()));
}

QWidget *TQuorGridDoubleEdit::CreateEditor(QWidget *aParent)
{
    auto *edit = new TQuorDoubleEdit(aParent);
    AdoptEdit(edit);
    SetProperties();
    return edit;
}

void TQuorGridDoubleEdit::SetProperties()
{
    // The edit needs the same decimals and digit rule as the cell, or opening a cell could show a
    // different text.
    if (TQuorDoubleEdit *edit = Edit()) {
        edit->SetMinValue(FFormat.MinValue);
        edit->SetMaxValue(FFormat.MaxValue);
        edit->SetEmptyString(FFormat.EmptyString);
        edit->SetEmptyValue(FFormat.EmptyValue);
        edit->SetNumberOfDecimals(FFormat.NumberOfDecimals);
        edit->SetKeepsDigits(FFormat.KeepsDigits);
        edit->SetAlignment(FAlignment);
    }
}

TQuorDoubleEdit *TQuorGridDoubleEdit::Edit() const
{
    return qobject_cast<TQuorDoubleEdit *>(FEditControl);
}

// ---------------------------------------------------------------------------------------------

TQuorGridStringEdit::TQuorGridStringEdit(QObject *parent) : TQuorGridEditLink(parent) {}

QString TQuorGridStringEdit::ErrorText() const
{
    // Looked up in TValidateEdit's translation context, so the entry must exist there rather than
    // under this class.
    return TValidateEdit::tr("值无效");
}

QWidget *TQuorGridStringEdit::CreateEditor(QWidget *aParent)
{
    auto *edit = new TQuorStringEdit(aParent);
    AdoptEdit(edit);
    SetProperties();
    return edit;
}

void TQuorGridStringEdit::SetProperties()
{
    if (TQuorStringEdit *edit = Edit())
        edit->SetMustBeFilled(FMustBeFilled);
}

TQuorStringEdit *TQuorGridStringEdit::Edit() const
{
    return qobject_cast<TQuorStringEdit *>(FEditControl);
}
