#pragma once

#include "cataloguehistory.h"
#include "idisplayform.h"
#include "turbineinfo.h"

#include <QSet>
#include <QString>
#include <QWidget>

#include <type_traits>
#include <vector>

class QStackedWidget;
class QTabWidget;
class TAdjustForm;
class TBackgroundLevelForm;
class TCatalogueSession;
class TGeneralForm;
class TMeasureForm;
class TMeasureWindResultForm;
class TProductInfoForm;
class TValidateEdit;
class TWindResultForm;
class TQuorGrid;

/// The pages of a product item, in tab order; built the first time one shows.
struct TProductPages
{
    TGeneralForm *General = nullptr;
    TProductInfoForm *Data = nullptr;
    TWindResultForm *Result = nullptr;
};

/// The pages of a measurement item, in tab order; built the first time one shows.
struct TMeasurementPages
{
    TGeneralForm *General = nullptr;
    TMeasureForm *Measure = nullptr;
    TBackgroundLevelForm *Background = nullptr;
    TAdjustForm *Adjust = nullptr;
    TMeasureWindResultForm *Result = nullptr;
};

/// The editor pages above the item list. Each kind of item has its page set on a tab widget of
/// its own, built the first time an item of that kind shows and kept for every later one; the
/// sets sit in a stack, beside an empty tab widget for no item. The host follows the session:
/// the current item shows on the pages of its kind (the open page at once, the others when
/// they are shown), an edit refills the pages it concerns, and the pages let go of an item
/// before it is replaced or removed. A page is left only with valid entries.
class TPageHost : public QWidget
{
    Q_OBJECT
public:
    explicit TPageHost(TCatalogueSession &Session, QWidget *Parent = nullptr);
    ~TPageHost() override;

    /// Puts the tabs right after Before in the Tab key's order; the pages, built later, join the
    /// order at its end.
    void FollowInTabChain(QWidget *Before);
    /// The tabs of the pages shown (an empty tab widget without an item).
    QTabWidget *Tabs() const;
    /// The pages on the tabs, in tab order (not owned; each tab owns its page).
    const std::vector<IDisplayForm *> &Shown() const { return *FShown; }
    const TProductPages &ProductPages() const { return FProductPages; }
    const TMeasurementPages &MeasurementPages() const { return FMeasurementPages; }
    /// The shown page of type T, else one of the other set; none when no such page is built.
    template <class T> T *Page() const
    {
        for (const std::vector<IDisplayForm *> *set : {FShown, &FProductList, &FMeasurementList})
            for (IDisplayForm *page : *set)
                if (auto *typed = dynamic_cast<T *>(page))
                    return typed;
        return nullptr;
    }
    /// The page on tab Tab (each page sits in a scroll area of its own), or none.
    QWidget *PageOf(int Tab) const;
    /// The page of the open tab, or none.
    IDisplayForm *OpenPage() const;
    /// The result page of the shown set, filled with the current item; none without an item.
    IResultForm *FilledResultPage();

    /// Shows Item (the current one) on the pages of its kind: the open page at once, the others
    /// when they are shown; the session's currentChanged calls it.
    void ShowItem(const TTurbineInfo *Item);
    /// No item: the pages let go of theirs and no tabs show.
    void Clear();
    /// Takes over the entry of the focused control on the pages (an edit, the notes, an open
    /// cell editor) as leaving it would. False when the entry is invalid: the control keeps its
    /// error and the focus.
    bool TakeOverEntry();
    /// Whether the control the focus left holds an acceptable entry.
    static bool EntryAcceptable(QWidget *Control);

private:
    enum class TKind
    {
        None,
        Product,
        Measurement
    };

    void BuildProductPages();
    void BuildMeasurementPages();
    /// A tab widget for one page set, in the stack.
    QTabWidget *NewTabs();
    /// Puts Page on a new tab of Tabs, inside a scroll area of its own, and at the end of Set.
    /// A page set gains a page by one call of it in its Build function.
    template <class T>
    T *AddPage(QTabWidget *Tabs, std::vector<IDisplayForm *> &Set, T *Page, const QString &Caption,
               const QString &HelpAnchor)
    {
        static_assert(std::is_base_of_v<QWidget, T> && std::is_base_of_v<IDisplayForm, T>,
                      "a page is a widget that shows an item");
        AddTab(Tabs, Page, Caption, HelpAnchor);
        Set.push_back(Page);
        return Page;
    }
    void AddTab(QTabWidget *Tabs, QWidget *Page, const QString &Caption, const QString &HelpAnchor);
    /// Brings the tabs of Kind up, on the tab that corresponds to the one open before.
    void ShowKind(TKind Kind);
    /// Makes every page let go of its item.
    void Release();
    void FillPage(IDisplayForm *Page);
    /// Shows the current item again on Page when it is open; a hidden page fills itself once it
    /// is shown.
    void RefreshPage(IDisplayForm *Page);
    /// The tab of the shown set whose page is the result page, or -1.
    int ResultTab() const;
    /// The item at Index changed in What: the pages that show it and are not the one edited
    /// show it again.
    void ItemEdited(int Index, TItemAspects What);
    void TabChanged(QTabWidget *Tabs, int Index);
    /// Keeps the page of tab Tab open when it holds a refused entry or an invalid cell, with
    /// the focus on it; false when the page may be left.
    bool RefuseLeaving(int Tab);
    TQuorGrid *InvalidGridOn(int Tab) const;
    TValidateEdit *RefusedEntryOn(int Tab) const;

    TCatalogueSession &FSession;
    QStackedWidget *FStack = nullptr;
    QTabWidget *FNoTabs = nullptr;
    QTabWidget *FProductTabs = nullptr;
    QTabWidget *FMeasurementTabs = nullptr;
    TProductPages FProductPages;
    TMeasurementPages FMeasurementPages;
    std::vector<IDisplayForm *> FProductList;
    std::vector<IDisplayForm *> FMeasurementList;
    const std::vector<IDisplayForm *> FNoPages;
    const std::vector<IDisplayForm *> *FShown = &FNoPages;
    TKind FKind = TKind::None;
    /// The pages that do not show the current item as it now is; each is filled when shown.
    QSet<IDisplayForm *> FUnfilled;
    /// The tab of the shown set whose page was last open.
    int FShownTab = -1;
};
