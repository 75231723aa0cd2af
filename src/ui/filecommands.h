#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;
class TCatalogueSession;
class TItemListPanel;
class TPageHost;
struct TCatalogueRead;

/// What the file commands ask of the window they belong to: its file dialogs, which tests answer
/// in their place.
class IFileWindow
{
public:
    virtual ~IFileWindow() = default;
    /// The window the dialogs and message boxes belong to.
    virtual QWidget *FileOwner() = 0;
    /// The file-open dialog; the chosen path, or an empty string when cancelled.
    virtual QString ChooseOpenFile(const QString &InitialDir) = 0;
    /// The file-save dialog; the chosen path, or an empty string when cancelled.
    virtual QString ChooseSaveFile(const QString &InitialDir, const QString &ProposedName) = 0;
};

/// The catalogue's file commands: New, Open, Save, Save As and the save question before a
/// command or closing would drop changes, and reading and writing the catalogue file. Each
/// command takes over the entry being typed on the pages first, returns whether it went through
/// and lets no exception escape (its message is shown over the window).
class TFileCommands : public QObject
{
public:
    TFileCommands(TCatalogueSession &Session, TPageHost &Pages, TItemListPanel &List,
                  IFileWindow &Window, QObject *Parent = nullptr);

    bool New();
    bool Open();
    bool Save();
    bool SaveAs();
    /// The save question, after taking over the focused entry; true when the command may go on.
    bool QuerySave();

    /// New without the save question.
    void StartNew();
    /// Empties the list and the pages and lets the catalogue go (a new, empty one takes its
    /// place).
    void Release();
    /// Shows the catalogue Read, or its message when it could not be read (at start also on
    /// standard error) and continues with a new catalogue. Returns whether there was one.
    bool Take(TCatalogueRead Read, bool AtStart);

private:
    /// Runs Work; an exception it raises is shown in an error box over the window.
    bool Guarded(const std::function<void()> &Work);
    void ShowError(const QString &Message);
    /// Replaces the catalogue by the one read from FileName; on failure shows the message and
    /// continues with a new catalogue. Returns whether the file was read.
    bool Load(const QString &FileName);
    /// Writes the catalogue to Target; asks first when AskOverwrite and Target exists.
    bool Write(const QString &Target, bool AskOverwrite);

    TCatalogueSession &FSession;
    TPageHost &FPages;
    TItemListPanel &FList;
    IFileWindow &FWindow;
};
