#include "autoposform.h"

#include "placement.h"

#include <QHideEvent>

TAutoPosForm::TAutoPosForm(QWidget *AOwner, Qt::WindowFlags Flags) : QDialog(AOwner, Flags) {}

TAutoPosForm::~TAutoPosForm() = default;

void TAutoPosForm::SetDefaultPostion()
{
    ApplyDefaultPlacement(this);
}

TRegistrySection &TAutoPosForm::Config()
{
    if (!FRegistry)
        FRegistry = std::make_unique<TRegistrySection>(FormSectionName(this));
    return *FRegistry;
}

void TAutoPosForm::setVisible(bool visible)
{
    if (visible && !FConstructed) {
        FConstructed = true;
        // The placement needs the final size, which the toolkit would only compute while showing,
        // and the frame, which platforms that frame windows themselves report once it exists.
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        create();
        AfterConstruction();
    }
    QDialog::setVisible(visible);
}

void TAutoPosForm::AfterConstruction()
{
    // The section name comes from the most derived class, which is only known while it lives.
    Config();
    if (!FPositioned)
        SetDefaultPostion();
    FPositioned = true;
}

TStorePosForm::TStorePosForm(QWidget *AOwner, Qt::WindowFlags Flags) : TAutoPosForm(AOwner, Flags)
{
}

TStorePosForm::~TStorePosForm()
{
    if (isVisible())
        StoreFormPlacement(this);
}

void TStorePosForm::AfterConstruction()
{
    FPositioned = RestoreFormPlacement(this, {}, true, false);
    TAutoPosForm::AfterConstruction();
}

void TStorePosForm::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous())
        StoreFormPlacement(this);
    TAutoPosForm::hideEvent(event);
}

TQuorForm::TQuorForm(QWidget *AOwner, Qt::WindowFlags Flags) : TAutoPosForm(AOwner, Flags) {}

void TQuorForm::StorePosition()
{
    StoreFormPlacement(this);
}
