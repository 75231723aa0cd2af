#pragma once

#include "language.h"
#include "toolicons.h"

#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QMenu;
class QToolBar;
class TCatalogueSession;
class TExchangeCommands;
class TCatalogueForm;

/// The main window's commands: its actions, the menu bar, the tool bar and the language menu.
/// Which commands are enabled and what the caption says follow the session's signals (the current
/// item, the file name, the modified state) and the undo stack's; the window tells only when it
/// begins and ends loading a catalogue, while which the catalogue takes no commands.
class TCommandSet : public QObject
{
public:
    /// Creates the actions, puts the menus on Window's menu bar and adds its tool bar. The actions
    /// call Window's command slots; Exchange's commands join the File menu.
    TCommandSet(TCatalogueForm &Window, TCatalogueSession &Session, TExchangeCommands &Exchange);

    /// The action of that object name, or none.
    QAction *Action(const QString &ObjectName) const;
    QToolBar *ToolBar() const { return FToolBar; }

    /// While Loading, every command that works on the catalogue is disabled; help, about, the
    /// language and Exit stay.
    void SetLoading(bool Loading);
    /// Enables the commands as the session's state allows.
    void UpdateStates();
    /// The caption: the program's title, the file's name and "*" while it differs from the file.
    void UpdateCaption();

private:
    void CreateActions();
    void CreateFileMenu();
    void CreateEditMenu();
    void CreateHelpMenu();
    /// Settings > Language: the two languages, the stored one checked.
    void CreateLanguageMenu();
    /// Stores Language as the user's choice and says that it takes effect at the next start;
    /// nothing happens when it is the stored one already.
    void ChooseLanguage(TLanguage Language);
    void CreateToolBar();
    /// The tool button that adds an item of one kind, with the menu of the two band styles.
    void AddItemButton(const char *Name, TToolIcon Icon, const QString &Hint,
                       const char *OctaveAction, const char *ThirdAction,
                       void (TCatalogueForm::*Handler)());
    /// Undo and Redo follow the undo stack: enabled while it can, named after the step.
    void FollowUndoStack();

    TCatalogueForm &FWindow;
    TCatalogueSession &FSession;
    TExchangeCommands &FExchange;
    std::vector<QAction *> FActions;
    QToolBar *FToolBar = nullptr;
    bool FLoading = false;
};
