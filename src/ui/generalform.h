#pragma once

#include "cataloguehistory.h"
#include "idisplayform.h"
#include "turbineinfo.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>

class QDateEdit;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QToolButton;
class TCatalogueSession;
class TPictureBox;
class TQuorComboBox;
class TQuorGrid;
class TQuorGridDoubleEdit;
class TQuorStringEdit;
class TQuorDoubleEdit;
class TQuorIntegerEdit;
class TQuorMemo;

/// The first tab ("一般") of every item: name, manufacturer, type, date, the turbine's general
/// data, notes, picture and reference spectrum, and for measurement items the measuring distance,
/// temperature and air pressure with the derived distance R0. Every change is one edit through the
/// session, which derives the results when the change is an input of them.
class TGeneralForm : public QWidget, public IDisplayForm
{
    Q_OBJECT
public:
    /// Asks for a picture file; returns the path or an empty string when cancelled.
    using TPictureChooser = std::function<QString(QWidget *Parent, const QString &Filter)>;
    /// Replaces the file-open dialog of the add-picture button (for tests); an empty chooser
    /// brings the dialog back.
    static void SetPictureChooser(TPictureChooser Chooser);
    /// "Bitmap (*.bmp);;Gif (*.gif)".
    static QString PictureFilter();

    /// Sets the page up for the kind of the session's current item, the item about to be
    /// displayed.
    explicit TGeneralForm(TCatalogueSession &Session, QWidget *Parent = nullptr);
    ~TGeneralForm() override;

    void DisplayItem(const TTurbineInfo *Item) override;
    void CleanForm() override;

    /// The measurement page changed the item's result weighting (its edit derived the results):
    /// both data pages learn the weighting.
    void UpdateResultType(TResultType Style);

    /// Passes the result weighting on to the measurement page.
    TOnUpdateStyle OnUpdateMeasurement;
    /// Passes the result weighting on to the background page.
    TOnUpdateStyle OnUpdateBackground;

    /// The item given to the last DisplayItem (not owned).
    const TTurbineInfo *CurrentItem() const { return FCurrentItem; }

    /// Opens the picture chooser and puts the chosen file into the item.
    void btnAddPictureClick();
    /// Replaces the item's picture by an empty one.
    void btnRemovePictureClick();

    // The controls, for the main window's tests.
    TQuorStringEdit *edtName() const { return FedtName; }
    TQuorStringEdit *edtMan() const { return FedtMan; }
    TQuorStringEdit *edtType() const { return FedtType; }
    QDateEdit *edtPubDate() const { return FedtPubDate; }
    QLabel *lblRoughness() const { return FlblRoughness; }
    TQuorDoubleEdit *edtRoughness() const { return FedtRoughness; }
    TQuorDoubleEdit *edtHubHeight() const { return FedtHubHeight; }
    TQuorDoubleEdit *edtRotorDiameter() const { return FedtRotorDiameter; }
    TQuorIntegerEdit *edtCutInSpeed() const { return FedtCutInSpeed; }
    TQuorIntegerEdit *edtCutOutSpeed() const { return FedtCutOutSpeed; }
    QLabel *lblNrOfModes() const { return FlblNrOfModes; }
    /// The hints about implausible entries (hub height, R1, cut-in and cut-out speed); hidden
    /// while there is nothing to say.
    QLabel *lblHints() const { return FlblHints; }
    TQuorComboBox *cmbNrOfModes() const { return FcmbNrOfModes; }
    TQuorGrid *ReferenceGrid() const { return FReferenceGrid; }
    TQuorMemo *edtMemo() const { return FedtMemo; }
    QToolButton *btnAddPicture() const { return FbtnAddPicture; }
    QToolButton *btnRemovePicture() const { return FbtnRemovePicture; }
    QWidget *pnlMeasurement() const { return FpnlMeasurement; }
    TQuorDoubleEdit *edtMainDistance() const { return FedtMainDistance; }
    TQuorDoubleEdit *edtR0Distance() const { return FedtR0Distance; }
    TQuorDoubleEdit *edtHorizontalDistance() const { return FedtHorizontalDistance; }
    TQuorDoubleEdit *edtTemp() const { return FedtTemp; }
    TQuorDoubleEdit *edtP() const { return FedtP; }
    /// The picture Image1 shows (null when there is none).
    QImage Picture() const;

private:
    /// Builds the page's controls and lays them out, in parts: the general data, the
    /// measurement conditions, the picture, the reference spectrum.
    void CreateControls();
    QGridLayout *CreateGeneralFields();
    void CreateConditions();
    QHBoxLayout *CreatePicture();
    QVBoxLayout *CreateReferenceGrid();
    void SetTabOrder();
    /// Connects the controls' changes to their handlers, each under the page's guard.
    void ConnectHandlers();
    /// The kind-dependent look: the roughness label and edit, the modes choice, the measurement
    /// panel.
    void SetUpFor(const TTurbineInfo *Item);
    /// Gives the reference grid one column per band (9 octaves or 27 one-third octaves), headed
    /// by the band's frequency, in one row.
    void ShowBands(int Bands);
    /// Turns the reference row's scroll bar on when its columns are wider than the grid.
    void UpdateReferenceScrolling();
    /// Writes the spectrum into the grid's data cells.
    void FillReferenceGrid();
    /// The spectrum index of a data cell, or -1.
    int SpectrumIndex(int ACol, int ARow) const;
    void UpdateR0();
    /// Shows what is implausible about the item's stored values (after Extra, when given); the
    /// values stay as they are.
    void UpdateHints(const QString &Extra = {});

    /// True while a change may be written into the item: a catalogue with items, an item shown
    /// and not being filled in.
    bool CanEdit() const;
    /// The item as a measurement item, or none.
    const TTurbineMeasurementInformation *MeasureItem() const;
    /// Runs Work; an exception it raises is shown in a message box and goes no further.
    void Guarded(const std::function<void()> &Work);
    /// Asks the session to change the item by Edit (Field names the field); What says whether
    /// the results depend on it. Keys typed into a field (Typing) merge into one step.
    void Edit(const QString &Field, const TItemEdit &Edit, TItemAspects What, bool Typing = false);

    // Edit handlers.
    void edtNameChange();
    void edtManChange();
    void edtTypeChange();
    void edtPubDateChange();
    void edtCutInSpeedChange();
    void edtCutOutSpeedChange();
    void edtRoughnessChange();
    void edtHubHeightExit();
    void edtRotorDiameterExit();
    void cmbNrOfModesChange();
    void edtMemoExit();
    void edtMainDistanceExit();
    void edtHorizontalDistanceExit();
    void edtTempExit();
    void edtPExit();
    void ReferenceCellDone(int ACol, int ARow);

    TCatalogueSession &FSession;
    const TTurbineInfo *FCurrentItem = nullptr;
    bool FProductLook = false;
    /// Set while the page writes into its own controls, whose change events must not echo back.
    bool FFilling = false;

    TQuorStringEdit *FedtName = nullptr;
    TQuorStringEdit *FedtMan = nullptr;
    TQuorStringEdit *FedtType = nullptr;
    QDateEdit *FedtPubDate = nullptr;
    QLabel *FlblRoughness = nullptr;
    TQuorDoubleEdit *FedtRoughness = nullptr;
    TQuorDoubleEdit *FedtHubHeight = nullptr;
    TQuorDoubleEdit *FedtRotorDiameter = nullptr;
    TQuorIntegerEdit *FedtCutInSpeed = nullptr;
    TQuorIntegerEdit *FedtCutOutSpeed = nullptr;
    QLabel *FlblNrOfModes = nullptr;
    QLabel *FlblHints = nullptr;
    TQuorComboBox *FcmbNrOfModes = nullptr;
    TQuorGrid *FReferenceGrid = nullptr;
    TQuorGridDoubleEdit *FRefEditor = nullptr;
    int FLevelWidth = 0;
    int FLastLevelWidth = 0;
    TQuorMemo *FedtMemo = nullptr;
    TPictureBox *FImage1 = nullptr;
    QToolButton *FbtnAddPicture = nullptr;
    QToolButton *FbtnRemovePicture = nullptr;
    QWidget *FpnlMeasurement = nullptr;
    TQuorDoubleEdit *FedtMainDistance = nullptr;
    TQuorDoubleEdit *FedtR0Distance = nullptr;
    TQuorDoubleEdit *FedtHorizontalDistance = nullptr;
    TQuorDoubleEdit *FedtTemp = nullptr;
    TQuorDoubleEdit *FedtP = nullptr;
};
