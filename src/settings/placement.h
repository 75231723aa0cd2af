#pragma once

#include <QRect>
#include <QString>

class QWidget;

/// Window placement arithmetic on plain rectangles, so that it can be checked with any screen
/// layout. Rectangles are window frames; right and bottom edges are exclusive (x + width).
namespace Placement {

/// The default placement: centred on the reference window, shrunk to fit the work area, then
/// moved up and left (and at last down and right) until it lies inside the work area.
QRect DefaultPlacement(const QRect &Form, const QRect &Reference, const QRect &WorkArea);

/// The form shrunk to the work area and moved into it, without centring on anything.
QRect FitIntoWorkArea(const QRect &Form, const QRect &WorkArea);

/// Centred on the given screen: left = screen left + screen width div 2 − form width div 2.
QRect CentredOnScreen(const QRect &Form, const QRect &Screen);

/// True when enough of the form lies on the desktop to reach it with the mouse: at least 150 px
/// horizontally on each side, at least 150 px above the bottom, and its top not above the desktop.
bool IsReachable(const QRect &Form, const QRect &Desktop);

/// The form itself when it is reachable, else the form centred on the primary screen.
QRect EnsureOnDesktop(const QRect &Form, const QRect &Desktop, const QRect &PrimaryScreen);

} // namespace Placement

/// Names the program's main window, the reference for the default placement of other windows.
/// Without it the first visible QMainWindow is used.
void SetApplicationMainForm(QWidget *Form);
QWidget *ApplicationMainForm();

/// The settings section of a window: its class name, or class name + "#" + Suffix.
QString FormSectionName(const QWidget *Form, const QString &Suffix = {});

/// Centres the window on its owner (or the main window), fits it into that window's monitor work
/// area and keeps it maximized if it was. Does nothing but keep the state without a reference.
void ApplyDefaultPlacement(QWidget *Form);

/// Writes the window's normal rectangle ("Left", "Top", "Right", "Bottom") and "Maximized" into
/// its section. False when there is no window or it has never been shown.
bool StoreFormPlacement(QWidget *Form, const QString &Suffix = {}, bool UseConfig = true);

/// Applies the stored rectangle and maximized state. When any of the five values is missing the
/// window is centred on the primary screen and the result is false. With KeepPosition only the
/// size is restored.
bool RestoreFormPlacement(QWidget *Form, const QString &Suffix = {}, bool UseConfig = true,
                          bool KeepPosition = false);

/// Centres the window on the primary screen when it lies mostly off the virtual desktop.
void EnsureOnDesktop(QWidget *Form);
