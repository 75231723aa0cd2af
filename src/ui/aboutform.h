#pragma once

#include "autoposform.h"

class QLabel;
class QPushButton;

/// The about box: the program's name, version and icon, the maker's notice and a logo that
/// opens the maker's web page.
class TAboutForm : public TQuorForm
{
    Q_OBJECT
public:
    explicit TAboutForm(QWidget *AOwner = nullptr);

    /// The help context of the box.
    int HelpContext() const { return FHelpContext; }

    QLabel *lblProgram = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *ProgramIcon = nullptr;
    QLabel *lblModuleName = nullptr;
    QPushButton *pnlQUOR = nullptr;
    QPushButton *btnOk = nullptr;

    /// The version text: "版本", a blank and 1.4 in the user's number format.
    static QString VersionText();

public slots:
    /// Asks the desktop to open the maker's web page; the box stays open whatever happens.
    void pnlQUORClick();
    /// Escape closes the box with the result OK, as the OK button does.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *Event) override;

private:
    void FormCreate();

    int FHelpContext = 99;
};
