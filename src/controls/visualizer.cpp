/*
 * Picks the colours of validating controls from their state, and checks a form's edits and grids
 * by walking down its widget tree. The walk colours each failing edit and records the first one,
 * which gets the focus when the walk is over. Separately, KeepFocus sends the focus back to an
 * invalid control after the event that moved it, with a flag that stops two invalid controls from
 * pulling it to and fro.
 */
#include "visualizer.h"

#include "quorgrid.h"
#include "validateedit.h"

#include <QApplication>
#include <QMenuBar>
#include <QPalette>
#include <QTimer>
#include <QWidget>

namespace {

QColor SystemColor(QPalette::ColorRole role)
{
    // The Active group is named so that the colour does not change while the window is inactive.
    return QApplication::palette().color(QPalette::Active, role);
}

} // namespace

QColor TComponentVisualizer::ReadOnlyColor() const
{
    return FReadOnlyColor.isValid() ? FReadOnlyColor : SystemColor(QPalette::Button);
}

QColor TComponentVisualizer::ReadOnlyFontColor() const
{
    return FReadOnlyFontColor.isValid() ? FReadOnlyFontColor : SystemColor(QPalette::WindowText);
}

QColor TComponentVisualizer::DifferenceFontColor() const
{
    return FDifferenceFontColor.isValid() ? FDifferenceFontColor
                                          : SystemColor(QPalette::WindowText);
}

QColor TComponentVisualizer::DifferenceColor() const
{
    return FDifferenceColor;
}

QColor TComponentVisualizer::ErrorColor() const
{
    return FErrorColor;
}

TControlColors TComponentVisualizer::StateColors(bool ReadOnly, bool UseDifferentValues,
                                                 bool DifferentValues,
                                                 const TControlColors &Normal) const
{
    // Hidden text is painted in its own background: aqua on aqua for differing values, or the
    // read-only background twice when the control is also read-only.
    const bool hidden = UseDifferentValues && DifferentValues;
    if (ReadOnly)
        return {ReadOnlyColor(), hidden ? ReadOnlyColor() : ReadOnlyFontColor()};
    if (!UseDifferentValues)
        return Normal;
    return {DifferenceColor(), hidden ? DifferenceColor() : DifferenceFontColor()};
}

bool TComponentValidator::ValidateControls(QWidget *Control)
{
    // Without this reset a passing check would move the focus to the edit that failed last time.
    FFirstControl = nullptr;
    const bool result = Control ? Walk(Control) : true;
    // A failing grid is not recorded here, so the result can be false while the focus stays where
    // it is.
    if (FFirstControl)
        FFirstControl->setFocus(Qt::OtherFocusReason);
    return result;
}

bool TComponentValidator::Walk(QWidget *Parent)
{
    bool result = true;
    // Siblings come in child order, which need not be the tab order; a failure does not end the
    // loop, so one pass marks all failing edits.
    for (QWidget *child : Parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (auto *grid = qobject_cast<TQuorGrid *>(child)) {
            if (!grid->IsValid())
                result = false;
        } else if (auto *edit = qobject_cast<TValidateEdit *>(child)) {
            // An edit on a hidden page is not visible and does not block the form.
            if (edit->isVisible() && edit->isEnabled() && !edit->ReadOnly() && !edit->IsValid()) {
                edit->ShowError();
                if (!FFirstControl)
                    FFirstControl = edit;
                result = false;
            }
        } else if (!Walk(child)) {
            result = false;
        }
    }
    return result;
}

bool TComponentValidator::ValidateForm(QWidget *Form, bool Cancelling)
{
    // Cancelling skips the walk, so FirstControl() keeps its previous result.
    return Cancelling || ValidateControls(Form);
}

void TComponentValidator::KeepFocus(QWidget *Control, std::function<bool()> StillInvalid)
{
    // The focus left this control because another invalid one took it back: no tug of war.
    if (!FErrorKeepsFocus || FReturningFocus || !Control)
        return;
    QPointer<QWidget> target(Control);
    // The zero timer waits until the focus change is complete and focusWidget() names the new
    // holder; with Control as context, the call is dropped if Control is destroyed first.
    QTimer::singleShot(0, Control, [this, target, StillInvalid = std::move(StillInvalid)] {
        if (!target || !target->isVisible() || !target->isEnabled() || !FErrorKeepsFocus)
            return;
        QWidget *now = QApplication::focusWidget();
        // Only a move to another control of the same window is undone; a dialog, a menu or
        // another program keeps the focus it took.
        if (!now || now == target || target->isAncestorOf(now) || now->window() != target->window())
            return;
        // Nor is the menu bar's: Alt opens the menus whatever the entry holds.
        if (qobject_cast<QMenuBar *>(now))
            return;
        // Asked this late because the entry may have become valid since the focus left.
        if (StillInvalid && !StillInvalid())
            return;
        // setFocus delivers the other control's focus-out before it returns, so a KeepFocus call
        // made from there meets the flag and does nothing.
        FReturningFocus = true;
        target->setFocus(Qt::OtherFocusReason);
        FReturningFocus = false;
    });
}
