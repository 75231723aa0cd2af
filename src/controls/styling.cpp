/*
 * Gives toolbars a menu for hiding their buttons, group boxes a see-through background and radio
 * buttons a list-like interface. The toolbar builds its menu afresh for each context menu event,
 * so it reflects the current actions. The radio group keeps no item list of its own: texts and
 * choice are read back from the QButtonGroup, whose ids double as item indexes.
 */
#include "styling.h"

#include <QContextMenuEvent>
#include <QRadioButton>
#include <QVBoxLayout>

TQuorToolBar::TQuorToolBar(const QString &title, QWidget *parent) : QToolBar(title, parent)
{
    setFloatable(true);
    setMovable(true);
    setAccessibleName(title);
}

QMenu *TQuorToolBar::CreateOptionMenu(QWidget *parent)
{
    auto *menu = new TQuorPopupMenu(tr("选项"), parent);
    QMenu *buttons = menu->addMenu(tr("添加或者移除键"));
    for (QAction *action : actions()) {
        if (action->isSeparator())
            continue;
        QAction *toggle = buttons->addAction(action->text());
        toggle->setCheckable(true);
        toggle->setChecked(action->isVisible());
        // Connected after the tick is set, so only later toggles reach setVisible().
        connect(toggle, &QAction::toggled, action, &QAction::setVisible);
    }
    return menu;
}

void TQuorToolBar::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = CreateOptionMenu(this);
    // exec() returns once the menu has closed, so the menu can be deleted right after it.
    menu->exec(event->globalPos());
    delete menu;
}

TQuorGroupBox::TQuorGroupBox(const QString &title, QWidget *parent) : QGroupBox(title, parent)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    if (!title.isEmpty())
        setAccessibleName(title);
}

TQuorRadioGroup::TQuorRadioGroup(const QString &title, QWidget *parent)
    : TQuorGroupBox(title, parent), FButtons(new QButtonGroup(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    connect(FButtons, &QButtonGroup::idClicked, this, &TQuorRadioGroup::clicked);
}

QStringList TQuorRadioGroup::Items() const
{
    QStringList items;
    for (QAbstractButton *button : FButtons->buttons())
        items.append(button->text());
    return items;
}

void TQuorRadioGroup::SetItems(const QStringList &Items)
{
    ClearItems();
    for (const QString &text : Items)
        AddItem(text);
}

void TQuorRadioGroup::AddItem(const QString &Text)
{
    auto *button = new QRadioButton(Text, this);
    // The count before adding becomes the new id, so three items get 0, 1 and 2.
    FButtons->addButton(button, static_cast<int>(FButtons->buttons().size()));
    auto *column = static_cast<QVBoxLayout *>(layout());
    // Items share the height evenly: every button sits in a stretched cell of its own.
    column->addWidget(button, 1);
}

void TQuorRadioGroup::ClearItems()
{
    // buttons() returns a copy, so removing buttons does not disturb the loop. Afterwards ids
    // start at 0 again.
    for (QAbstractButton *button : FButtons->buttons()) {
        FButtons->removeButton(button);
        delete button;
    }
}

int TQuorRadioGroup::ItemIndex() const
{
    return FButtons->checkedId();
}

void TQuorRadioGroup::SetItemIndex(int Index)
{
    if (QAbstractButton *button = FButtons->button(Index)) {
        button->setChecked(true);
    } else if (QAbstractButton *checked = FButtons->checkedButton()) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for a
        // moment. An index without a button, such as -1, clears the choice this way.
        FButtons->setExclusive(false);
        checked->setChecked(false);
        FButtons->setExclusive(true);
    }
}
