#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

/// The program's pop-up menu.
class TQuorPopupMenu : public QMenu
{
    Q_OBJECT
public:
    explicit TQuorPopupMenu(QWidget *parent = nullptr) : QMenu(parent) {}
    explicit TQuorPopupMenu(const QString &title, QWidget *parent = nullptr) : QMenu(title, parent)
    {
    }
};

/// A toolbar that can float and dock again, whose context menu "选项" offers
/// "添加或者移除键": show or hide each of its buttons.
class TQuorToolBar : public QToolBar
{
    Q_OBJECT
public:
    explicit TQuorToolBar(const QString &title, QWidget *parent = nullptr);

    /// Builds the option menu for the toolbar's current buttons; the caller owns it.
    QMenu *CreateOptionMenu(QWidget *parent);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};

/// A group box whose background lets its parent show through.
class TQuorGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit TQuorGroupBox(const QString &title = {}, QWidget *parent = nullptr);
};

/// A titled group of radio buttons, one per item, evenly spaced from top to bottom.
/// The arrow keys move the choice; clicked() tells the user's choice.
class TQuorRadioGroup : public TQuorGroupBox
{
    Q_OBJECT
public:
    explicit TQuorRadioGroup(const QString &title = {}, QWidget *parent = nullptr);

    QStringList Items() const;
    void SetItems(const QStringList &Items);
    void AddItem(const QString &Text);
    void ClearItems();
    /// The chosen item, -1 for none.
    int ItemIndex() const;
    void SetItemIndex(int Index);

signals:
    /// The user chose an item.
    void clicked(int Index);

private:
    QButtonGroup *FButtons;
};
