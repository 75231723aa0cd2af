#pragma once

#include <QColor>
#include <QComboBox>

/// A drop-down list from which the user can only pick, with the read-only and multi-edit
/// colours of the validating edits. changed() comes only from the user's choice (with the
/// mouse, the keys in the opened list, or the wheel), also when the same entry is picked again.
/// The arrow, page, Home and End keys open a closed list instead of stepping through it unseen;
/// Ctrl+PgUp/PgDn are left to the window. The wheel turns the list only while it has the focus,
/// and the wheel never gives it the focus.
class TQuorComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TQuorComboBox(QWidget *parent = nullptr);

    /// The selected index.
    int Value() const { return currentIndex(); }
    /// Selects by program; changed() is not emitted.
    void SetValue(int Index);

    bool ReadOnly() const { return FReadOnly; }
    /// A read-only list is disabled and no tab stop.
    void SetReadOnly(bool Value);
    bool DifferentValues() const { return FDifferentValues; }
    /// The user changed the selection since the flag was last cleared.
    bool Modified() const { return FModified; }
    void SetModified(bool Value) { FModified = Value; }

    /// Multi-edit mode: marks the values as different when AIndex is not the selected index.
    void AddMultiEditValue(int AIndex);
    /// Remembers the current colours as the normal ones.
    void BackUpColors();

signals:
    /// The user picked another entry.
    void changed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void UpdateColors();
    void ApplyColors(const QColor &Background, const QColor &Text);
    void OnActivated(int);

    QColor FNormalColor;
    QColor FNormalFontColor;
    bool FReadOnly = false;
    bool FDifferentValues = false;
    bool FUseDifferentValues = false;
    bool FModified = false;
};
