#pragma once

#include <QString>

class QAction;
class QWidget;
class THelpWindow;

/// The user manual the help window shows: an HTML file, by default the one built into the
/// program as a resource, in the installed language (English or Chinese).
QString ApplicationHelpFile();
/// Replaces the manual's file; an empty name goes back to the built-in manual.
void SetApplicationHelpFile(const QString &FileName);

/// Names the manual section (an anchor of the manual) that F1 opens while the focus lies inside
/// Widget.
void SetHelpAnchor(QWidget *Widget, const QString &Anchor);
/// The section that Widget or its nearest ancestor names; empty when none does.
QString HelpAnchorOf(const QWidget *Widget);

/// Shows the help window at the start of the manual.
void ShowHelpContents(QWidget *Parent = nullptr);
/// Shows the help window at the section Anchor (the start for an empty anchor). Without the
/// manual a message says so and no window opens.
void ShowHelpSection(const QString &Anchor, QWidget *Parent = nullptr);
/// The help window that is open, if any.
THelpWindow *OpenHelpWindow();

/// Lets TakeShortcutTrigger tell whether Action was last triggered by its key (F1) or from a
/// menu.
void TrackShortcutTrigger(QAction *Action);
/// True when Action's last trigger came from its key; clears the mark.
bool TakeShortcutTrigger(QAction *Action);
