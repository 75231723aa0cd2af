#pragma once

#include <QColor>
#include <QPointer>

#include <functional>

class QWidget;

/// The background and text colours a control paints with.
struct TControlColors
{
    QColor Background;
    QColor Text;
};

/// The colours that every validating control shows. Colours not set follow the system palette
/// at the moment they are read.
class TComponentVisualizer
{
public:
    /// Background of read-only controls and of the grid's read-only cells (the button face).
    QColor ReadOnlyColor() const;
    /// Text of read-only controls (the window text).
    QColor ReadOnlyFontColor() const;
    /// Text of controls in multi-edit mode whose values agree (the window text).
    QColor DifferenceFontColor() const;
    /// Background of controls in multi-edit mode: aqua.
    QColor DifferenceColor() const;
    /// Background of a control whose check failed: red.
    QColor ErrorColor() const;
    /// Text of a value that carries a note (held, not measured): a grey that still reads on the
    /// grid's white and on its read-only face.
    QColor NotedTextColor() const { return FNotedTextColor; }

    /// The colours of a validating control in the given state. Read-only comes first; in
    /// multi-edit mode the background marks the control, and values that differ hide the text
    /// in it; otherwise the control keeps its own Normal colours.
    TControlColors StateColors(bool ReadOnly, bool UseDifferentValues, bool DifferentValues,
                               const TControlColors &Normal) const;

private:
    QColor FReadOnlyColor;
    QColor FReadOnlyFontColor;
    QColor FDifferenceFontColor;
    QColor FDifferenceColor{0, 255, 255};
    QColor FErrorColor{255, 0, 0};
    QColor FNotedTextColor{105, 105, 105};
};

/// The process-wide colour set.
inline TComponentVisualizer Visualizer;

/// Form-wide checks and the rule that an invalid control keeps the focus.
class TComponentValidator
{
public:
    /// While on (the default), the focus returns to an edit or grid that is left invalid.
    bool ErrorKeepsFocus() const { return FErrorKeepsFocus; }
    void SetErrorKeepsFocus(bool Value) { FErrorKeepsFocus = Value; }

    /// Checks every visible, enabled, editable validating edit and every grid inside Control,
    /// shows the errors and gives the focus to the first failing edit. True when all are valid.
    bool ValidateControls(QWidget *Control);
    /// True at once when the form is being cancelled, else ValidateControls(Form).
    bool ValidateForm(QWidget *Form, bool Cancelling = false);
    /// The first failing edit of the last form-wide check, or none.
    QWidget *FirstControl() const { return FFirstControl; }

    /// Returns the focus to Control right after it has gone to another control of the same
    /// window, as long as StillInvalid() holds. Used by the edits and the grid.
    void KeepFocus(QWidget *Control, std::function<bool()> StillInvalid);

private:
    bool Walk(QWidget *Parent);

    bool FErrorKeepsFocus = true;
    QPointer<QWidget> FFirstControl;
    bool FReturningFocus = false;
};

/// The process-wide validator.
inline TComponentValidator Validator;
