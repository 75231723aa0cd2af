// The analyses over several items. Their texts keep the main window's translation context.
#include "analysiscommands.h"

#include "catalogueform.h"
#include "cataloguesession.h"
#include "comparedialog.h"
#include "declareddialog.h"
#include "errorguard.h"
#include "turbineinfo.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>

namespace {

// The static inside the function is constructed on the first call, so a handler can be installed
// even while other static objects are still being initialised. Returning a reference lets the
// setter, the query and the print call share the one object.
TAnalysisPrintHandler &PrintHandler()
{
    static TAnalysisPrintHandler handler;
    return handler;
}

} // namespace

void SetAnalysisPrintHandler(TAnalysisPrintHandler Handler)
{
    PrintHandler() = std::move(Handler);
}

bool AnalysisPrintHandlerSet()
{
    return PrintHandler() != nullptr;
}

void PrintAnalysisReport(QWidget *Owner, const TAnalysisReport &Report)
{
    // Calling an empty std::function throws std::bad_function_call, so this test is what makes
    // printing without a handler do nothing.
    if (PrintHandler())
        PrintHandler()(Owner, Report);
}

TAnalysisCommands::TAnalysisCommands(TCatalogueForm &Window, TCatalogueSession &Session)
    : QObject(&Window), FWindow(Window), FSession(Session)
{
    // Both actions are built alike. The window owns the action, while the connection has this
    // object as its context and so ends with it.
    auto make = [this](const char *Name, const QString &Text, const QString &Hint,
                       void (TAnalysisCommands::*Handler)()) {
        auto *action = new QAction(Text, &FWindow);
        action->setObjectName(QLatin1String(Name));
        action->setToolTip(Hint);
        action->setStatusTip(Hint);
        connect(action, &QAction::triggered, this,
                [this, Handler] { RunGuarded(&FWindow, [&] { (this->*Handler)(); }); });
        return action;
    };
    FDeclare =
        make("actDeclare", TCatalogueForm::tr("声明值…"),
             TCatalogueForm::tr("由选中的两个或更多测量项目求声明值"), &TAnalysisCommands::Declare);
    FCompare =
        make("actCompare", TCatalogueForm::tr("比较…"),
             TCatalogueForm::tr("并排比较选中的两个或更多项目"), &TAnalysisCommands::Compare);
    auto *menu = new QMenu(TCatalogueForm::tr("&分析"), &FWindow);
    menu->setObjectName(QStringLiteral("mnuAnalysis"));
    menu->setToolTipsVisible(true);
    menu->addAction(FDeclare);
    menu->addAction(FCompare);
    QMenuBar *bar = FWindow.menuBar();
    // A null action makes insertMenu append, so without a menu named mnuSettings the Analysis menu
    // goes to the end of the bar.
    QAction *before = nullptr;
    if (auto *settings = bar->findChild<QMenu *>(QStringLiteral("mnuSettings")))
        before = settings->menuAction();
    bar->insertMenu(before, menu);

    // A view gets a new selection model when its model is set, so the list must already have its
    // model when this object is created.
    connect(FWindow.ItemList()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateStates(); });
    // Rows leave the selection also when their items leave the catalogue.
    for (auto signal : {&TCatalogueSession::itemAdded, &TCatalogueSession::itemRemoved})
        connect(&FSession, signal, this, [this] { UpdateStates(); });
    connect(&FSession, &TCatalogueSession::catalogueReplaced, this, [this] { UpdateStates(); });
    // No signal reports the selection that exists at this moment, so the first states are set by
    // hand.
    UpdateStates();
}

void TAnalysisCommands::UpdateStates()
{
    const std::vector<TTurbineInfo *> items = FWindow.SelectedItems();
    // With three items selected, one of them a measurement, Compare is enabled and Declare is not.
    int measurements = 0;
    for (const TTurbineInfo *item : items)
        if (dynamic_cast<const TTurbineMeasurementInformation *>(item))
            ++measurements;
    const bool loading = FWindow.Loading();
    FDeclare->setEnabled(!loading && measurements >= 2);
    FCompare->setEnabled(!loading && items.size() >= 2);
}

std::vector<TTurbineInfo *> TAnalysisCommands::Selected() const
{
    std::vector<TTurbineInfo *> items = FWindow.SelectedItems();
    // Results are derived here, when a dialog is about to be opened. UpdateStates reads the
    // window's selection directly and so derives nothing on a mere change of selection.
    for (TTurbineInfo *item : items)
        FSession.Derive(item);
    return items;
}

void TAnalysisCommands::Declare()
{
    std::vector<const TTurbineMeasurementInformation *> items;
    for (TTurbineInfo *item : Selected())
        if (const auto *m = dynamic_cast<const TTurbineMeasurementInformation *>(item))
            items.push_back(m);
    // The method is public and can be called without the action, so the number is tested again.
    // Selected items of other kinds are left out of the count.
    if (items.size() < 2)
        return;
    auto *dialog = new TDeclaredDialog(FSession, items, &FWindow);
    dialog->show();
}

void TAnalysisCommands::Compare()
{
    std::vector<const TTurbineInfo *> items;
    // A vector of pointers does not convert to a vector of const pointers, hence the copy.
    for (TTurbineInfo *item : Selected())
        items.push_back(item);
    if (items.size() < 2)
        return;
    auto *dialog = new TCompareDialog(FSession, items, &FWindow);
    dialog->show();
}
