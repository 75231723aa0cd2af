#pragma once

#include "registrysection.h"

#include <QDialog>

#include <memory>

/// A secondary window that places itself sensibly when first shown: centred on its owner (or on
/// the main window), inside that monitor's work area.
///
/// The placement runs once, just before the first show, after the derived class has built its
/// contents and size. Derived classes carry Q_OBJECT so that their class name names their own
/// settings section. Pass window flags such as Qt::Window for a resizable top-level window.
class TAutoPosForm : public QDialog
{
    Q_OBJECT
public:
    explicit TAutoPosForm(QWidget *AOwner = nullptr, Qt::WindowFlags Flags = {});
    ~TAutoPosForm() override;

    /// Applies the default placement again.
    void SetDefaultPostion();
    /// The form's own settings section, named after its class; created on first use.
    TRegistrySection &Config();
    /// True once a placement has been applied.
    bool Positioned() const { return FPositioned; }

    void setVisible(bool visible) override;

protected:
    /// Runs once, just before the first show: the default placement unless a placement was
    /// already applied. Derived classes may restore a stored placement first.
    virtual void AfterConstruction();

    bool FPositioned = false;

private:
    std::unique_ptr<TRegistrySection> FRegistry;
    bool FConstructed = false;
};

/// A window that remembers its normal rectangle and maximized state in its settings section:
/// restored before the first show (the default placement applies only when nothing was
/// stored), written each time the window is closed or hidden by the program, and when it is
/// destroyed while visible.
class TStorePosForm : public TAutoPosForm
{
    Q_OBJECT
public:
    explicit TStorePosForm(QWidget *AOwner = nullptr, Qt::WindowFlags Flags = {});
    ~TStorePosForm() override;

protected:
    void AfterConstruction() override;
    void hideEvent(QHideEvent *event) override;
};

/// A window that chooses itself when to store and restore its placement; by default it only
/// gets the default placement.
class TQuorForm : public TAutoPosForm
{
    Q_OBJECT
public:
    explicit TQuorForm(QWidget *AOwner = nullptr, Qt::WindowFlags Flags = {});

    /// Stores the current placement in the form's section.
    void StorePosition();
};
