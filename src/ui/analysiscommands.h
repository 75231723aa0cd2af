#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QWidget;
struct TAnalysisReport;
class TCatalogueSession;
class TCatalogueForm;
class TTurbineInfo;

/// Prints an analysis report on a printer the user chooses (over Owner); installed by the
/// printing layer, for example in main. It may throw: the dialogs show the message.
using TAnalysisPrintHandler = std::function<void(QWidget *Owner, const TAnalysisReport &Report)>;
void SetAnalysisPrintHandler(TAnalysisPrintHandler Handler);
/// Whether a handler is installed: the dialogs' Print button is enabled only then.
bool AnalysisPrintHandlerSet();
/// Prints Report through the installed handler; nothing without one.
void PrintAnalysisReport(QWidget *Owner, const TAnalysisReport &Report);

/// The analyses over several items selected in the list, on the Analysis menu: the declared
/// values of two or more measurement items (声明值…) and two or more items of any kind side by
/// side (比较…). Each opens its dialog over the window; the commands follow the list's selection.
class TAnalysisCommands : public QObject
{
public:
    /// Creates the actions (actDeclare, actCompare) and the Analysis menu before the Settings
    /// menu of Window's menu bar.
    TAnalysisCommands(TCatalogueForm &Window, TCatalogueSession &Session);

    QAction *DeclareAction() const { return FDeclare; }
    QAction *CompareAction() const { return FCompare; }
    /// Declared values need two or more selected measurement items, the comparison two or more
    /// selected items; neither works while the catalogue is being read.
    void UpdateStates();

    /// Opens the declared values of the selected measurement items.
    void Declare();
    /// Opens the comparison of the selected items.
    void Compare();

private:
    /// The selected items, their results derived.
    std::vector<TTurbineInfo *> Selected() const;

    TCatalogueForm &FWindow;
    TCatalogueSession &FSession;
    QAction *FDeclare = nullptr;
    QAction *FCompare = nullptr;
};
