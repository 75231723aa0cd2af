#pragma once

#include "cataloguehistory.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QLineEdit;
class QTableView;
class TCatalogueSession;
class TItemListModel;
class TItemListProxy;
class TPageHost;
class TTurbineInfo;

/// The list of the catalogue's items below the pages: the filter box above it, its model and
/// proxy, sorting by a header click, the selection (several rows for the analyses) and the widths
/// the user gave its columns.
///
/// The current row is the session's current item: a row the user makes current makes its item
/// current through the session (unless an entry on the pages is invalid), and the list follows
/// the session's signals to keep the current item's row selected as items come, go and change.
class TItemListPanel : public QWidget
{
    Q_OBJECT
public:
    /// Pages is the page area above the list: an entry the focus leaves there for the list must
    /// be valid before another item becomes current.
    TItemListPanel(TCatalogueSession &Session, TPageHost &Pages, QWidget *Parent = nullptr);
    ~TItemListPanel() override;

    QTableView *List() const { return FList; }
    /// The filter box above the list.
    QLineEdit *Filter() const { return FFilterEdit; }

    /// The items of the selected rows, in the list's order (as sorted and filtered).
    std::vector<TTurbineInfo *> SelectedItems() const;
    /// The row of the current item (as sorted and filtered), or -1.
    int CurrentRow() const;
    /// The current row when it is selected, else -1.
    int SelectedRow() const;
    TTurbineInfo *ItemOfRow(int Row) const;
    int RowOfItem(const TTurbineInfo *Item) const;
    /// Selects Row and makes its item current as a user's choice would.
    void MakeRowCurrent(int Row);

    /// Empties the list before the catalogue's items go.
    void Clear();
    /// Shows the catalogue the session now holds in its own order, its last row current (a
    /// filter typed before stays).
    void ShowCatalogue();
    /// Stops following the session and the focus; the window calls it before its pages go.
    void Detach();

    /// The widths the user gave the columns as "120,96,...", or empty while they follow their
    /// texts.
    QString ColumnWidthsText() const;
    /// Takes widths stored by ColumnWidthsText; anything else is no choice of the user's and is
    /// ignored.
    void RestoreColumnWidths(const QString &Text);

signals:
    /// Delete was pressed in the list: the current item is to be removed.
    void removeRequested();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    /// Runs Work; an exception it raises is shown in an error box over the window.
    bool Guarded(const std::function<void()> &Work);
    void CreateFilterBox();
    void CreateList();
    /// A row made current in the list makes its item current, unless an entry on the pages is
    /// invalid; an entry the focus leaves for the list is kept in mind for that.
    void FollowListRows();
    void FollowSession();
    void RowChanged(int OldRow, int NewRow);
    /// Makes the item of Row current through the session.
    void ShowRow(int Row);
    void SelectRow(int Row);
    void ClickSort(int Column);
    /// Narrows the list to the items that match Text; the current item stays current.
    void ApplyFilter(const QString &Text);
    /// Selects the current item's row again and scrolls it into view.
    void KeepCurrentInView();
    /// Gives the columns the widths the user chose, or until there are any, the widths of their
    /// texts.
    void FitColumns();
    /// The list before and after a step changes the catalogue's slot Index.
    void BeforeStep(TItemChange Change, int Index);
    void AfterStep(TItemChange Change, int Index);

    TCatalogueSession &FSession;
    TPageHost &FPages;
    TItemListModel *FModel = nullptr;
    TItemListProxy *FProxy = nullptr;
    QTableView *FList = nullptr;
    QLineEdit *FFilterEdit = nullptr;
    /// The row of the item a step is replacing or removing.
    int FStepRow = -1;
    /// The page control the focus last left for the list; an item change waits for its entry to
    /// be valid.
    QPointer<QWidget> FLeftEntry;
    QMetaObject::Connection FFocusWatch;
    /// The widths the user gave the columns (by dragging or from the settings); empty while the
    /// columns follow their texts.
    QList<int> FColumnWidths;
    bool FSizingColumns = false;
};
