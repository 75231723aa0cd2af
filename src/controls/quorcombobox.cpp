#include "quorcombobox.h"

#include "visualizer.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QWheelEvent>

namespace {

/// The list as screen readers see it. The toolkit's own description names a drop-down list by
/// its current entry on Linux ("1", "A计权"); this one gives its name (its label) as the name and
/// the entry as the value, and keeps the opened list as its one child.
class TComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit TComboBoxAccessible(QWidget *Widget) : QAccessibleWidget(Widget, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Value)
            return Combo()->currentText();
        const QString text = QAccessibleWidget::text(Kind);
        if (Kind == QAccessible::Name && text.isEmpty())
            return Combo()->currentText();
        return text;
    }

    int childCount() const override { return Combo()->view() ? 1 : 0; }

    QAccessibleInterface *child(int Index) const override
    {
        return Index == 0 && Combo()->view()
                   ? QAccessible::queryAccessibleInterface(Combo()->view())
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *Child) const override
    {
        return Child && Child->object() == Combo()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &Name) override
    {
        if (Name == showMenuAction() || Name == pressAction())
            Combo()->showPopup();
        else
            QAccessibleWidget::doAction(Name);
    }

private:
    QComboBox *Combo() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *ComboBoxAccessibleFactory(const QString &ClassName, QObject *Object)
{
    if (ClassName == QLatin1String("TQuorComboBox") && Object && Object->isWidgetType())
        return new TComboBoxAccessible(static_cast<QWidget *>(Object));
    return nullptr;
}

} // namespace

TQuorComboBox::TQuorComboBox(QWidget *parent) : QComboBox(parent)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(ComboBoxAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setEditable(false);
    // The wheel never takes the focus, so that turning it over a list on the way elsewhere picks
    // nothing (see wheelEvent).
    setFocusPolicy(Qt::StrongFocus);
    BackUpColors();
    connect(this, &QComboBox::activated, this, &TQuorComboBox::OnActivated);
}

void TQuorComboBox::SetValue(int Index)
{
    setCurrentIndex(Index);
}

void TQuorComboBox::OnActivated(int)
{
    FDifferentValues = false;
    FModified = true;
    UpdateColors();
    emit changed();
}

void TQuorComboBox::BackUpColors()
{
    FNormalColor = palette().color(QPalette::Active, QPalette::Button);
    FNormalFontColor = palette().color(QPalette::Active, QPalette::ButtonText);
}

void TQuorComboBox::ApplyColors(const QColor &Background, const QColor &Text)
{
    // A list-only box paints with the button roles, its drop-down with the base roles.
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Button, Background);
        p.setColor(group, QPalette::ButtonText, Text);
    }
    setPalette(p);
}

void TQuorComboBox::UpdateColors()
{
    const TControlColors colors = Visualizer.StateColors(
        FReadOnly, FUseDifferentValues, FDifferentValues, {FNormalColor, FNormalFontColor});
    ApplyColors(colors.Background, colors.Text);
}

void TQuorComboBox::SetReadOnly(bool Value)
{
    FReadOnly = Value;
    setEnabled(!Value);
    setFocusPolicy(Value ? Qt::NoFocus : Qt::StrongFocus);
    UpdateColors();
}

void TQuorComboBox::AddMultiEditValue(int AIndex)
{
    FUseDifferentValues = true;
    if (AIndex != currentIndex())
        FDifferentValues = true;
    UpdateColors();
}

void TQuorComboBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (FDifferentValues) {
            FDifferentValues = false;
            FModified = true;
            UpdateColors();
        }
        event->accept();
        return;
    }
    const bool pageKey = event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    // Ctrl+PgUp and Ctrl+PgDn belong to the window (they change the page), not to the list.
    if (pageKey && (event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    // A closed list does not step to the next entry unseen: the moving keys open it, and the
    // choice is made there with Enter or a click (Escape keeps the entry).
    const bool movingKey = pageKey || event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                           event->key() == Qt::Key_Home || event->key() == Qt::Key_End;
    if (movingKey && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        !view()->isVisible()) {
        showPopup();
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TQuorComboBox::wheelEvent(QWheelEvent *event)
{
    // Only a list that has the focus turns with the wheel; otherwise the wheel scrolls whatever
    // lies beneath.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void TQuorComboBox::focusInEvent(QFocusEvent *event)
{
    if (!FReadOnly)
        ApplyColors(FNormalColor, FNormalFontColor);
    QComboBox::focusInEvent(event);
}

void TQuorComboBox::focusOutEvent(QFocusEvent *event)
{
    UpdateColors();
    QComboBox::focusOutEvent(event);
}
