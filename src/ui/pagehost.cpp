#include "pagehost.h"

#include "adjustform.h"
#include "apphelp.h"
#include "backgroundlevelform.h"
#include "binanalysisform.h"
#include "cataloguesession.h"
#include "errorguard.h"
#include "generalform.h"
#include "measureform.h"
#include "measurewindresultform.h"
#include "productinfoform.h"
#include "quorgrid.h"
#include "quormemo.h"
#include "turbinedatabase.h"
#include "uiguards.h"
#include "validateedit.h"
#include "windresultform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateEdit>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// The grid a control belongs to (a cell editor, or the grid itself), searched up to Outside.
TQuorGrid *GridOf(QWidget *Control, const QWidget *Outside)
{
    for (QWidget *w = Control; w && w != Outside; w = w->parentWidget())
        if (auto *grid = qobject_cast<TQuorGrid *>(w))
            return grid;
    return nullptr;
}

/// The page host's texts keep the translation context of the main window, which showed them
/// before the host was its own class.
QString PageText(const char *Source)
{
    return QCoreApplication::translate("TCatalogueForm", Source);
}

} // namespace

TPageHost::TPageHost(TCatalogueSession &Session, QWidget *Parent)
    : QWidget(Parent), FSession(Session)
{
    setObjectName(QStringLiteral("TabControlPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FStack = new QStackedWidget(this);
    FStack->setObjectName(QStringLiteral("PageStack"));
    layout->addWidget(FStack);
    FNoTabs = NewTabs();
    FProductTabs = NewTabs();
    FMeasurementTabs = NewTabs();
    // Ctrl+PgDn and Ctrl+PgUp move between the pages from any control on them (a drop-down
    // list would otherwise take them as another choice).
    for (const auto &[key, step] :
         {std::pair{Qt::Key_PageDown, 1}, std::pair{Qt::Key_PageUp, -1}}) {
        auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] {
            QTabWidget *tabs = Tabs();
            const int count = tabs->count();
            if (count > 1)
                tabs->setCurrentIndex((tabs->currentIndex() + step + count) % count);
        });
    }
    // The current item shows once the session has made it current (and derived it); an item
    // about to be replaced or removed is no longer current by then.
    connect(&FSession, &TCatalogueSession::currentChanged, this,
            [this](const TTurbineInfo *Item) { RunGuarded(this, [&] { ShowItem(Item); }); });
    connect(&FSession, &TCatalogueSession::itemChanged, this, [this](int Index, TItemAspects What) {
        RunGuarded(this, [&] { ItemEdited(Index, What); });
    });
    connect(&FSession, &TCatalogueSession::catalogueReplaced, this, &TPageHost::Clear);
}

TPageHost::~TPageHost()
{
    // The pages go before the stack: they refer to the items of the catalogue.
    FSession.disconnect(this);
    Clear();
}

QTabWidget *TPageHost::NewTabs()
{
    auto *tabs = new QTabWidget(FStack);
    tabs->setObjectName(QStringLiteral("TabPage"));
    tabs->setAccessibleName(PageText(QT_TRANSLATE_NOOP("TCatalogueForm", "项目页")));
    tabs->tabBar()->setAccessibleName(PageText(QT_TRANSLATE_NOOP("TCatalogueForm", "项目页")));
    FStack->addWidget(tabs);
    connect(tabs, &QTabWidget::currentChanged, this,
            [this, tabs](int Index) { RunGuarded(this, [&] { TabChanged(tabs, Index); }); });
    return tabs;
}

void TPageHost::FollowInTabChain(QWidget *Before)
{
    // Only the tabs of the shown set take the focus; the others are hidden and skipped.
    setTabOrder(Before, FNoTabs);
    setTabOrder(FNoTabs, FProductTabs);
    setTabOrder(FProductTabs, FMeasurementTabs);
}

QTabWidget *TPageHost::Tabs() const
{
    return qobject_cast<QTabWidget *>(FStack->currentWidget());
}

// --- The page sets ----------------------------------------------------------------------------

void TPageHost::AddTab(QTabWidget *Tabs, QWidget *Page, const QString &Caption,
                       const QString &HelpAnchor)
{
    // Each page scrolls inside its tab, so that no page dictates the height of the page area.
    SetHelpAnchor(Page, HelpAnchor);
    auto *scroller = new QScrollArea(Tabs);
    scroller->setObjectName(QStringLiteral("PageScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(Page);
    SetHelpAnchor(scroller, HelpAnchor);
    Tabs->addTab(scroller, Caption);
}

void TPageHost::BuildProductPages()
{
    if (FProductPages.General)
        return;
    TProductPages &pages = FProductPages;
    QTabWidget *tabs = FProductTabs;
    std::vector<IDisplayForm *> &set = FProductList;
    const QSignalBlocker quiet(tabs);
    pages.General = AddPage(tabs, set, new TGeneralForm(FSession, tabs),
                            PageText(QT_TRANSLATE_NOOP("TCatalogueForm", "一般")),
                            QStringLiteral("page-general"));
    pages.Data = AddPage(tabs, set, new TProductInfoForm(FSession, tabs),
                         PageText(QT_TRANSLATE_NOOP("TCatalogueForm", "Lw以及功率")),
                         QStringLiteral("page-product-data"));
    pages.Result = AddPage(tabs, set, new TWindResultForm(tabs),
                           PageText(QT_TRANSLATE_NOOP("TCatalogueForm", "结果")),
                           QStringLiteral("page-product-result"));
}

void TPageHost::BuildMeasurementPages()
{
    if (FMeasurementPages.General)
        return;
    TMeasurementPages &pages = FMeasurementPages;
    QTabWidget *tabs = FMeasurementTabs;
    std::vector<IDisplayForm *> &set = FMeasurementList;
    const QSignalBlocker quiet(tabs);
    pages.General = AddPage(tabs, set, new TGeneralForm(FSession, tabs),
                            PageText(QT_TRANSLATE_NOOP("TCatalogueForm", "一般")),
                            QStringLiteral("page-general"));
    pages.Measure = AddPage(tabs, set, new TMeasureForm(FSession, tabs),
                            PageText(QT_TRANSLATE_NOOP("TCatalogueForm", "测量数据")),
                            QStringLiteral("page-measurement"));
    pages.Background = AddPage(tabs, set, new TBackgroundLevelForm(FSession, tabs),
                               PageText(QT_TRANSLATE_NOOP("TCatalogueForm", "背景数据")),
                               QStringLiteral("page-background"));
    pages.Adjust = AddPage(tabs, set, new TAdjustForm(FSession, tabs),
                           PageText(QT_TRANSLATE_NOOP("TCatalogueForm", "方向性")),
                           QStringLiteral("page-directivity"));
    pages.Result = AddPage(tabs, set, new TMeasureWindResultForm(tabs),
                           PageText(QT_TRANSLATE_NOOP("TCatalogueForm", "结果")),
                           QStringLiteral("page-measurement-result"));
    AddPage(tabs, set, new TBinAnalysisForm(FSession, tabs),
            PageText(QT_TRANSLATE_NOOP("TCatalogueForm", "IEC 分析")),
            QStringLiteral("page-bin-analysis"));
    // The General page's weighting reaches both data pages; the measurement page's weighting
    // reaches them through the General page.
    pages.General->OnUpdateMeasurement = [this](TResultType Style) {
        FMeasurementPages.Measure->setResultType(Style);
    };
    pages.General->OnUpdateBackground = [this](TResultType Style) {
        FMeasurementPages.Background->setResultType(Style);
    };
    pages.Measure->OnStyleChanged = [this](TResultType Style) {
        FMeasurementPages.General->UpdateResultType(Style);
    };
}

QWidget *TPageHost::PageOf(int Tab) const
{
    auto *scroller = qobject_cast<QScrollArea *>(Tabs()->widget(Tab));
    return scroller ? scroller->widget() : nullptr;
}

IDisplayForm *TPageHost::OpenPage() const
{
    const int tab = Tabs()->currentIndex();
    return tab >= 0 && tab < static_cast<int>(FShown->size())
               ? (*FShown)[static_cast<std::size_t>(tab)]
               : nullptr;
}

int TPageHost::ResultTab() const
{
    for (std::size_t t = 0; t < FShown->size(); ++t)
        if (dynamic_cast<IResultForm *>((*FShown)[t]))
            return static_cast<int>(t);
    return -1;
}

IResultForm *TPageHost::FilledResultPage()
{
    const int tab = ResultTab();
    if (tab < 0 || !FSession.Current())
        return nullptr;
    IDisplayForm *page = (*FShown)[static_cast<std::size_t>(tab)];
    if (FUnfilled.contains(page))
        FillPage(page);
    return dynamic_cast<IResultForm *>(page);
}

// --- Showing items ----------------------------------------------------------------------------

void TPageHost::Release()
{
    for (const std::vector<IDisplayForm *> *set : {&FProductList, &FMeasurementList})
        for (IDisplayForm *page : *set) {
            page->DisplayItem(nullptr);
            FUnfilled.insert(page);
        }
}

void TPageHost::Clear()
{
    Release();
    ShowKind(TKind::None);
}

void TPageHost::ShowKind(TKind Kind)
{
    QTabWidget *before = Tabs();
    const int p = std::max(before->currentIndex(), 0);
    const bool onResult = before->count() > 0 && p == ResultTab();
    const bool onFirst = before->count() == 0 || p == 0;
    const bool onLast = before->count() > 0 && p == before->count() - 1;
    FKind = Kind;
    QTabWidget *tabs = Kind == TKind::Product       ? FProductTabs
                       : Kind == TKind::Measurement ? FMeasurementTabs
                                                    : FNoTabs;
    FShown = Kind == TKind::Product       ? &FProductList
             : Kind == TKind::Measurement ? &FMeasurementList
                                          : &FNoPages;
    // Tab 0 stays tab 0, the result tab stays the result tab and the last tab (a measurement
    // item's analysis) stays open for the next item of its kind; any other tab gives tab 1.
    // Choosing the tab for the next item is no change of page by the user.
    if (tabs->count() > 0) {
        const QSignalBlocker choosing(tabs);
        tabs->setCurrentIndex(onFirst                    ? 0
                              : onResult                 ? ResultTab()
                              : onLast && tabs == before ? p
                                                         : std::min(1, tabs->count() - 1));
    }
    if (tabs != before) {
        // The focus on a page of the other kind goes with its page; the list keeps it.
        FStack->setCurrentWidget(tabs);
    }
    FShownTab = tabs->currentIndex();
}

void TPageHost::ShowItem(const TTurbineInfo *Item)
{
    // The pages let go of the item shown before; without a new one they stay as they are.
    Release();
    if (!Item)
        return;
    TBusyCursor busy;
    // No lock on painting: the switch of the page set and the filling of the open page run
    // without the event loop in between, so the window paints once, after the page is whole, and
    // then only what changed in it (the grids repaint their changed cells). Locking the page host
    // would make it repaint whole, tab bar, scroll bars and every cell included.
    if (dynamic_cast<const TTurbineProductInformation *>(Item)) {
        BuildProductPages();
        ShowKind(TKind::Product);
    } else {
        BuildMeasurementPages();
        ShowKind(TKind::Measurement);
    }
    // Pages built just now have shown no item yet either.
    for (IDisplayForm *page : *FShown)
        FUnfilled.insert(page);
    FillPage(OpenPage());
}

void TPageHost::FillPage(IDisplayForm *Page)
{
    if (!Page || !FSession.Current())
        return;
    FUnfilled.remove(Page);
    Page->DisplayItem(FSession.Current());
}

void TPageHost::RefreshPage(IDisplayForm *Page)
{
    if (Page == OpenPage())
        FillPage(Page);
    else if (Page)
        FUnfilled.insert(Page);
}

void TPageHost::ItemEdited(int Index, TItemAspects What)
{
    const TTurbineInfo *item = FSession.Catalogue().GetItems(Index);
    // A replaced item shows once the window makes it current again.
    if (!item || item != FSession.Current() || What.testFlag(TItemAspect::iaReplaced))
        return;
    // Showing the item again must not echo back as edits.
    TItemShownScope displaying(FSession, false);
    // The open page made the edit and shows it already; the others show the item when shown.
    IDisplayForm *open = OpenPage();
    for (IDisplayForm *page : *FShown)
        if (page != open)
            FUnfilled.insert(page);
    if (!What.testFlag(TItemAspect::iaResults) || ResultTab() < 0)
        return;
    RefreshPage((*FShown)[static_cast<std::size_t>(ResultTab())]);
    if (FKind == TKind::Measurement) {
        // A measurement item's General page shows its derived reference spectrum, the
        // directivity page its ΔL.
        RefreshPage(FMeasurementPages.General);
        if (FMeasurementPages.Adjust == open)
            FMeasurementPages.Adjust->ShowDeltaL();
    }
}

// --- Leaving a page ---------------------------------------------------------------------------

void TPageHost::TabChanged(QTabWidget *Tabs, int Index)
{
    if (Tabs != this->Tabs())
        return;
    // A page is left as any other control: a field or a grid cell holding an entry its check
    // refused keeps the page and the focus, as showing the next page would otherwise leave the
    // entry unseen (the item never holds it).
    if (Index != FShownTab && RefuseLeaving(FShownTab))
        return;
    FShownTab = Index;
    if (!FSession.Current() || Index < 0 || Index >= static_cast<int>(FShown->size()))
        return;
    // The page shows the item as it now is; a page never shown since the item changed is filled
    // here for the first time.
    FillPage((*FShown)[static_cast<std::size_t>(Index)]);
}

bool TPageHost::RefuseLeaving(int Tab)
{
    TValidateEdit *edit = RefusedEntryOn(Tab);
    TQuorGrid *grid = edit ? nullptr : InvalidGridOn(Tab);
    if (!edit && !grid)
        return false;
    {
        // Going back to the page is no change of page.
        const QSignalBlocker refusing(Tabs());
        Tabs()->setCurrentIndex(Tab);
    }
    if (edit) {
        edit->setFocus(Qt::OtherFocusReason);
        return true;
    }
    int col = 0, row = 0;
    for (col = grid->FixedCols(); col < grid->ColCount(); ++col) {
        for (row = grid->FixedRows(); row < grid->RowCount(); ++row)
            if (!grid->IsCellValid(col, row))
                break;
        if (row < grid->RowCount())
            break;
    }
    grid->setFocus(Qt::OtherFocusReason);
    if (col < grid->ColCount())
        grid->SetCurrentCell(col, row);
    return true;
}

TQuorGrid *TPageHost::InvalidGridOn(int Tab) const
{
    QWidget *page = Tab >= 0 && Tab < Tabs()->count() ? Tabs()->widget(Tab) : nullptr;
    if (!page)
        return nullptr;
    for (TQuorGrid *grid : page->findChildren<TQuorGrid *>())
        if (!grid->IsValid())
            return grid;
    return nullptr;
}

TValidateEdit *TPageHost::RefusedEntryOn(int Tab) const
{
    QWidget *page = Tab >= 0 && Tab < Tabs()->count() ? Tabs()->widget(Tab) : nullptr;
    if (!page)
        return nullptr;
    for (TValidateEdit *edit : page->findChildren<TValidateEdit *>())
        if (!GridOf(edit, page) && !EntryAcceptable(edit))
            return edit;
    return nullptr;
}

bool TPageHost::EntryAcceptable(QWidget *Control)
{
    if (TQuorGrid *grid = GridOf(Control, nullptr))
        return grid->IsValid();
    if (auto *edit = qobject_cast<TValidateEdit *>(Control))
        return edit->ErrorCode() == 0 || !edit->isModified();
    return true;
}

bool TPageHost::TakeOverEntry()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus))
        return true;
    // Taking the entry over may recalculate and show the item again; the control stays.
    QPointer<QWidget> control(focus);
    bool accepted = true;
    if (TQuorGrid *grid = GridOf(focus, this)) {
        control = grid;
        accepted = grid->CommitEdit();
    } else if (auto *edit = qobject_cast<TValidateEdit *>(focus)) {
        accepted = edit->CommitEntry();
    } else if (auto *memo = qobject_cast<TQuorMemo *>(focus)) {
        memo->CommitEntry();
    } else if (auto *date = qobject_cast<QDateEdit *>(focus)) {
        // A part typed short ("3" of a two-digit day) is read as leaving the edit reads it.
        date->interpretText();
    }
    if (!accepted && control)
        control->setFocus(Qt::OtherFocusReason);
    return accepted;
}
