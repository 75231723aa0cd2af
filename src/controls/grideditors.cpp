#include "grideditors.h"

#include "quorgrid.h"
#include "validateedit.h"

TquorGridEditLink::TquorGridEditLink(QObject *parent) : QObject(parent) {}

void TquorGridEditLink::AdoptEdit(TValidateEdit *Edit)
{
    Edit->FInPlace = true;
    Edit->setFrame(false);
    FEditControl = Edit;
}

void TquorGridEditLink::SetEditorValue(const QString &s)
{
    if (!FEditControl)
        return;
    if (auto *e = qobject_cast<TQuorIntegerEdit *>(FEditControl))
        e->SetText(s);
    else if (auto *d = qobject_cast<TQuorDoubleEdit *>(FEditControl))
        d->SetText(s);
    else
        FEditControl->setText(s);
    FEditControl->setModified(false);
}

QString TquorGridEditLink::GetEditorValue()
{
    if (!FEditControl)
        return {};
    // The grid reads the text before the edit sees its own focus leave, so the canonical form
    // that leaving would show is produced here.
    if (FEditControl->IsValid())
        FEditControl->DisplayValue();
    return FEditControl->text();
}

bool TquorGridEditLink::EditorModified() const
{
    return FEditControl && FEditControl->isModified();
}

QString TquorGridEditLink::RangeText(const QString &Min, const QString &Max)
{
    return tr("%1 <= 值 <= %2", "the range a grid cell accepts").arg(Min, Max);
}

// ---------------------------------------------------------------------------------------------

TquorGridIntegerEdit::TquorGridIntegerEdit(QObject *parent) : TquorGridEditLink(parent) {}

QString TquorGridIntegerEdit::ErrorText() const
{
    return RangeText(IntegerToString(MinValue()), IntegerToString(MaxValue()));
}

QWidget *TquorGridIntegerEdit::CreateEditor(QWidget *aParent)
{
    auto *edit = new TQuorIntegerEdit(aParent);
    AdoptEdit(edit);
    SetProperties();
    return edit;
}

void TquorGridIntegerEdit::SetProperties()
{
    if (TQuorIntegerEdit *edit = Edit()) {
        edit->SetMinValue(FFormat.MinValue);
        edit->SetMaxValue(FFormat.MaxValue);
        edit->SetEmptyString(FFormat.EmptyString);
        edit->SetEmptyValue(FFormat.EmptyValue);
        edit->SetAlignment(FAlignment);
    }
}

TQuorIntegerEdit *TquorGridIntegerEdit::Edit() const
{
    return qobject_cast<TQuorIntegerEdit *>(FEditControl);
}

// ---------------------------------------------------------------------------------------------

TquorGridDoubleEdit::TquorGridDoubleEdit(QObject *parent) : TquorGridEditLink(parent)
{
    FFormat.KeepsDigits = true;
}

QString TquorGridDoubleEdit::ErrorText() const
{
    return RangeText(DoubleToString(MinValue()), DoubleToString(MaxValue()));
}

QWidget *TquorGridDoubleEdit::CreateEditor(QWidget *aParent)
{
    auto *edit = new TQuorDoubleEdit(aParent);
    AdoptEdit(edit);
    SetProperties();
    return edit;
}

void TquorGridDoubleEdit::SetProperties()
{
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

TQuorDoubleEdit *TquorGridDoubleEdit::Edit() const
{
    return qobject_cast<TQuorDoubleEdit *>(FEditControl);
}

// ---------------------------------------------------------------------------------------------

TquorGridStringEdit::TquorGridStringEdit(QObject *parent) : TquorGridEditLink(parent) {}

QString TquorGridStringEdit::ErrorText() const
{
    return TValidateEdit::tr("值无效");
}

QWidget *TquorGridStringEdit::CreateEditor(QWidget *aParent)
{
    auto *edit = new TquorStringEdit(aParent);
    AdoptEdit(edit);
    SetProperties();
    return edit;
}

void TquorGridStringEdit::SetProperties()
{
    if (TquorStringEdit *edit = Edit())
        edit->SetMustBeFilled(FMustBeFilled);
}

TquorStringEdit *TquorGridStringEdit::Edit() const
{
    return qobject_cast<TquorStringEdit *>(FEditControl);
}
