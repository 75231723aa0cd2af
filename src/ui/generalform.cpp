#include "generalform.h"

#include "bandtables.h"
#include "cataloguesession.h"
#include "discardquestion.h"
#include "geometry.h"
#include "grideditors.h"
#include "pagegrid.h"
#include "quorcombobox.h"
#include "quorgrid.h"
#include "quormemo.h"
#include "tdatetime.h"
#include "turbinedatabase.h"
#include "uiguards.h"
#include "validateedit.h"
#include "wheelguard.h"

#include <QApplication>
#include <QDateEdit>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

/// The item's picture, scaled proportionally into a framed panel.
class TPictureBox : public QFrame
{
public:
    explicit TPictureBox(QWidget *Parent) : QFrame(Parent)
    {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setMinimumSize(96, 72);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    const QImage &Image() const { return FImage; }
    void SetImage(const QImage &Image)
    {
        FImage = Image;
        update();
    }

protected:
    void paintEvent(QPaintEvent *Event) override
    {
        // The frame is drawn first; the picture then stays inside it with a gap of two pixels.
        QFrame::paintEvent(Event);
        if (FImage.isNull())
            return;
        const QRect area = contentsRect().adjusted(2, 2, -2, -2);
        QSize size = FImage.size();
        // A picture of 400 x 200 in an area of 100 x 100 becomes 100 x 50 and is centred. Smaller
        // pictures are enlarged in the same way.
        size.scale(area.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), size);
        target.moveCenter(area.center());
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, FImage);
    }

private:
    QImage FImage;
};

namespace {

constexpr int FixedColumnWidth = 72;
constexpr int BandColumnWidth = 40;
constexpr int LastBandColumnWidth = 44;
constexpr double MaxTurbineSize = 300.0;

TGeneralForm::TPictureChooser &PictureChooser()
{
    // One chooser shared by all pages, created on the first call, so it does not depend on the
    // order in which static objects are initialised.
    static TGeneralForm::TPictureChooser chooser;
    return chooser;
}

// The style reads its standard pictures from files each time it is asked: once is enough.
const QIcon &PictureIcon(QStyle::StandardPixmap Which)
{
    // The icons are made on the first call, which therefore needs a running QApplication. Any
    // value other than SP_TrashIcon gets the open icon.
    static const QIcon open = QApplication::style()->standardIcon(QStyle::SP_DialogOpenButton);
    static const QIcon remove = QApplication::style()->standardIcon(QStyle::SP_TrashIcon);
    return Which == QStyle::SP_TrashIcon ? remove : open;
}

QString DateFormat()
{
    // The user's short date, always with the full year: the edit is typed in the form the user
    // is used to.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // "d/M/yy" becomes "d/M/yyyy". Without the test a format that already has "yyyy" would end up
    // with eight letters, as each pair in it would be doubled.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// An entry field keeps every digit typed or pasted into it (Decimals is the fewest it shows),
// so that it shows what the item holds.
TQuorDoubleEdit *DoubleEdit(QWidget *Parent, double Max, int Decimals)
{
    auto *edit = new TQuorDoubleEdit(Parent);
    edit->SetMinValue(0);
    edit->SetMaxValue(Max);
    edit->SetNumberOfDecimals(Decimals);
    edit->SetKeepsDigits(true);
    return edit;
}

// Whole metres per second from 0 to 50, with 0 standing for an empty edit.
TQuorIntegerEdit *SpeedEdit(QWidget *Parent)
{
    auto *edit = new TQuorIntegerEdit(Parent);
    edit->SetMinValue(0);
    edit->SetMaxValue(50);
    edit->SetEmptyValue(0);
    return edit;
}

/// The width an edit needs to show Text whole with the cursor after it: the text, the cursor, the
/// edit's margins on either side and its frame.
int EditWidthFor(const QLineEdit *Edit, const QString &Text)
{
    constexpr int TextMargin = 2; // the edit's own, on either side of its text
    const QMargins margins = Edit->textMargins();
    const int cursor = Edit->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, Edit);
    const int width = Edit->fontMetrics().horizontalAdvance(Text) + cursor + 2 * TextMargin +
                      margins.left() + margins.right();
    QStyleOptionFrame frame;
    frame.initFrom(Edit);
    frame.lineWidth = Edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, Edit);
    return Edit->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &frame, QSize(width, Edit->fontMetrics().height()),
                           Edit)
        .width();
}

/// A label for a control: its buddy and its accessible name.
QLabel *Label(const QString &Text, QWidget *Control, QWidget *Parent)
{
    auto *label = new QLabel(Text, Parent);
    label->setBuddy(Control);
    Control->setAccessibleName(Text);
    return label;
}

// The value an edit holds after its check on leaving, or nothing when the check refused the
// entry: a refused entry never reaches the item, so nothing derived from it moves while the edit
// shows it red for the user to correct.
std::optional<double> EnteredValue(TQuorDoubleEdit *Edit)
{
    if (Edit->ErrorCode() != 0)
        return std::nullopt;
    return Edit->Value();
}

// The value of an edit that stores as it is typed into, or nothing while the text is no value
// within the edit's range.
template <typename TEdit> std::optional<double> TypedValue(TEdit *Edit)
{
    if (!Edit->IsValid(Edit->text()))
        return std::nullopt;
    return Edit->Value();
}

// Sets an edit only when it holds another value, so that a refill during a recalculation does not
// disturb the edit the user is typing in; an edit showing the error of the user's entry keeps the
// entry to correct.
template <typename TEdit, typename TValue> void Show(TEdit *Edit, TValue Value)
{
    if (Edit->ErrorCode() != 0 && Edit->isModified())
        return;
    // An empty text is filled even when the values agree: an edit that is blank can already report
    // 0, and would otherwise stay blank for an item whose value is 0.
    if (Edit->Value() != Value || Edit->text().isEmpty())
        Edit->SetValue(Value);
}

void Show(TQuorStringEdit *Edit, const QString &Value)
{
    if (Edit->text() != Value)
        Edit->setText(Value);
}

} // namespace

// Applies to all pages at once. An empty function brings back the standard file dialog, as
// btnAddPictureClick tests for one.
void TGeneralForm::SetPictureChooser(TPictureChooser Chooser)
{
    PictureChooser() = std::move(Chooser);
}

QString TGeneralForm::PictureFilter()
{
    return QStringLiteral("Bitmap (*.bmp);;Gif (*.gif)");
}

TGeneralForm::TGeneralForm(TCatalogueSession &Session, QWidget *Parent)
    : QWidget(Parent), FSession(Session)
{
    setObjectName(QStringLiteral("GeneralForm"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    CreateControls();
    // Only the look is prepared here. The values follow with DisplayItem, which also makes the
    // item current.
    SetUpFor(FSession.Current());
}

TGeneralForm::~TGeneralForm()
{
    // Leaving a focused edit while the page goes away must not write into an item.
    FFilling = true;
    // The child widgets are destroyed by the QWidget base class, after the members of this class
    // are gone, so a late signal must not reach a handler here. The search is recursive and
    // includes the edits inside the measurement panel.
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
    // These callbacks are stored functions that capture this, not signal connections, so the
    // disconnect above does not reach them.
    FReferenceGrid->SetOnEditCellDone(nullptr);
    FReferenceGrid->SetOnClipboardAfterPasteCell(nullptr);
    FReferenceGrid->SetOnCanEditCell(nullptr);
}

void TGeneralForm::CreateControls()
{
    QGridLayout *general = CreateGeneralFields();
    CreateConditions();
    QHBoxLayout *picture = CreatePicture();
    QVBoxLayout *spectrum = CreateReferenceGrid();
    FedtMemo = new TQuorMemo(this);
    FedtMemo->setAccessibleName(tr("备注"));

    // The hints say what is implausible without stopping the user or changing a value.
    FlblHints = new QLabel(this);
    FlblHints->setObjectName(QStringLiteral("lblHints"));
    FlblHints->setWordWrap(true);
    FlblHints->setTextFormat(Qt::PlainText);
    QPalette hintColours = FlblHints->palette();
    hintColours.setColor(QPalette::WindowText, QColor(0xa0, 0x40, 0x00));
    FlblHints->setPalette(hintColours);
    FlblHints->hide();

    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    top->addLayout(general, 3);
    top->addWidget(FpnlMeasurement);
    top->addLayout(picture, 1);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(12);
    bottom->addLayout(spectrum);
    bottom->addWidget(FedtMemo, 1);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(8, 6, 8, 6);
    page->setSpacing(6);
    page->addLayout(top);
    page->addWidget(FlblHints);
    page->addLayout(bottom, 1);

    SetTabOrder();
    ConnectHandlers();
}

QGridLayout *TGeneralForm::CreateGeneralFields()
{
    FedtName = new TQuorStringEdit(this);
    FedtMan = new TQuorStringEdit(this);
    FedtType = new TQuorStringEdit(this);
    FedtPubDate = new QDateEdit(this);
    FedtPubDate->setCalendarPopup(true);
    TWheelGuard::Install(FedtPubDate);
    FedtPubDate->setDisplayFormat(DateFormat());
    FedtRoughness = DoubleEdit(this, 5, 3);
    // Current turbines have rotors beyond 250 m and hub heights beyond 200 m.
    FedtHubHeight = DoubleEdit(this, MaxTurbineSize, 2);
    FedtRotorDiameter = DoubleEdit(this, MaxTurbineSize, 2);
    FedtCutInSpeed = SpeedEdit(this);
    FedtCutOutSpeed = SpeedEdit(this);
    FcmbNrOfModes = new TQuorComboBox(this);
    for (int i = 1; i <= 6; ++i)
        FcmbNrOfModes->addItem(QString::number(i));

    FlblRoughness = Label(tr("粗糙度 [m]"), FedtRoughness, this);
    FlblNrOfModes = Label(tr("噪音模式"), FcmbNrOfModes, this);

    auto *general = new QGridLayout;
    general->setHorizontalSpacing(6);
    general->setVerticalSpacing(4);
    auto place = [general](int row, int column, QLabel *label, QWidget *control) {
        general->addWidget(label, row, column);
        general->addWidget(control, row, column + 1);
    };
    place(0, 0, Label(tr("名称"), FedtName, this), FedtName);
    place(1, 0, Label(tr("制造商"), FedtMan, this), FedtMan);
    place(2, 0, Label(tr("类型"), FedtType, this), FedtType);
    place(3, 0, Label(tr("输入日期"), FedtPubDate, this), FedtPubDate);
    place(4, 0, FlblRoughness, FedtRoughness);
    place(0, 2, Label(tr("轮毂高度 [米]"), FedtHubHeight, this), FedtHubHeight);
    place(1, 2, Label(tr("转子直径 [米]"), FedtRotorDiameter, this), FedtRotorDiameter);
    place(2, 2, Label(tr("切入速度 [m/s]"), FedtCutInSpeed, this), FedtCutInSpeed);
    place(3, 2, Label(tr("切出速度 [m/s]"), FedtCutOutSpeed, this), FedtCutOutSpeed);
    place(4, 2, FlblNrOfModes, FcmbNrOfModes);
    general->setColumnStretch(1, 3);
    general->setColumnStretch(3, 2);
    // Name, manufacturer and type show a name of ten Chinese characters whole, as long as a
    // manufacturer's usually is, also beside the longer English labels.
    const QString manufacturer = QStringLiteral("风力发电设备有限公司"); // same in every language
    general->setColumnMinimumWidth(1, std::max(120, EditWidthFor(FedtMan, manufacturer)));
    general->setColumnMinimumWidth(3, 70);
    return general;
}

void TGeneralForm::CreateConditions()
{
    // The measurement conditions, shown for measurement items only.
    FpnlMeasurement = new QWidget(this);
    FedtMainDistance = DoubleEdit(FpnlMeasurement, 200, 2);
    FedtMainDistance->setToolTip(
        tr("R1 是从转子中心（轮毂）到传声器的斜距。只知道到塔基的水平距离时，在“水平距离”中输入，"
           "程序算出 R1 = √(d² + H²)。"));
    // The horizontal distance d from the tower base to the microphone: an input that gives R1
    // (stored) with the hub height H, shown as √(R1² − H²) where R1 is at least H.
    FedtHorizontalDistance = DoubleEdit(FpnlMeasurement, 200, 2);
    FedtHorizontalDistance->SetEmptyValue(EmptyValue);
    FedtHorizontalDistance->SetEmptyString(QStringLiteral("--"));
    FedtHorizontalDistance->setToolTip(
        tr("从塔基到传声器的水平距离 d；输入后 R1 = √(d² + H²)，H 为轮毂高度。"));
    FedtR0Distance = DoubleEdit(FpnlMeasurement, 99999, 2);
    // R0 is worked out from the hub height and the rotor, and shows rounded.
    FedtR0Distance->SetKeepsDigits(false);
    FedtR0Distance->SetEmptyString(QStringLiteral("--"));
    FedtR0Distance->SetReadOnly(true);
    FedtR0Distance->setFocusPolicy(Qt::NoFocus);
    FedtTemp = DoubleEdit(FpnlMeasurement, 500, 2);
    FedtP = DoubleEdit(FpnlMeasurement, 999, 2);
    auto *measurement = new QGridLayout(FpnlMeasurement);
    measurement->setContentsMargins(0, 0, 0, 0);
    measurement->setHorizontalSpacing(6);
    measurement->setVerticalSpacing(4);
    const std::pair<QString, TQuorDoubleEdit *> conditions[] = {
        {tr("R1 斜距 [米]"), FedtMainDistance},
        {tr("水平距离 [米]"), FedtHorizontalDistance},
        {tr("R0 [米]"), FedtR0Distance},
        {tr("温度 [K]"), FedtTemp},
        {tr("气压 [kPa]"), FedtP},
    };
    for (int row = 0; row < int(std::size(conditions)); ++row) {
        measurement->addWidget(
            Label(conditions[row].first, conditions[row].second, FpnlMeasurement), row, 0);
        conditions[row].second->setMinimumWidth(70);
        measurement->addWidget(conditions[row].second, row, 1);
    }
    measurement->setRowStretch(int(std::size(conditions)), 1);
}

QHBoxLayout *TGeneralForm::CreatePicture()
{
    // The picture with its two buttons beside it.
    FImage1 = new TPictureBox(this);
    FImage1->setAccessibleName(tr("图片"));
    FbtnAddPicture = new QToolButton(this);
    FbtnAddPicture->setIcon(PictureIcon(QStyle::SP_DialogOpenButton));
    FbtnAddPicture->setToolTip(tr("增加图片"));
    FbtnAddPicture->setAccessibleName(tr("增加图片"));
    FbtnAddPicture->setFocusPolicy(Qt::StrongFocus);
    FbtnRemovePicture = new QToolButton(this);
    FbtnRemovePicture->setIcon(PictureIcon(QStyle::SP_TrashIcon));
    FbtnRemovePicture->setToolTip(tr("删除图片"));
    FbtnRemovePicture->setAccessibleName(tr("删除图片"));
    FbtnRemovePicture->setFocusPolicy(Qt::StrongFocus);
    auto *pictureButtons = new QVBoxLayout;
    pictureButtons->addWidget(FbtnAddPicture);
    pictureButtons->addWidget(FbtnRemovePicture);
    pictureButtons->addStretch(1);
    auto *picture = new QHBoxLayout;
    picture->setSpacing(2);
    picture->addWidget(FImage1, 1);
    picture->addLayout(pictureButtons);
    return picture;
}

QVBoxLayout *TGeneralForm::CreateReferenceGrid()
{
    // The reference spectrum: a title column and one row of bands, as a data sheet gives them.
    FReferenceGrid = new TQuorGrid(this);
    FRefEditor = new TQuorGridDoubleEdit(FReferenceGrid);
    FRefEditor->SetEmptyString(QStringLiteral("--"));
    FRefEditor->SetEmptyValue(EmptyValue);
    FRefEditor->SetMinValue(-200);
    FRefEditor->SetMaxValue(200);
    FRefEditor->SetNumberOfDecimals(2);
    FRefEditor->SetAlignment(Qt::AlignRight);
    FReferenceGrid->SetRowCount(2);
    // The widths suit an 8 pt font; a larger font or a longer language widens the columns so
    // that a level such as "-27.35" and the longest title of the first column still fit.
    const QFontMetrics metrics(FReferenceGrid->font());
    int titleWidth = FixedColumnWidth;
    for (const QString &title : {tr("值 [dB(A)]"), tr("频率 Hz")})
        titleWidth = std::max(titleWidth, metrics.horizontalAdvance(title) + 12);
    FLevelWidth =
        std::max(BandColumnWidth, metrics.horizontalAdvance(QStringLiteral("-188.88")) + 10);
    FLastLevelWidth = FLevelWidth + (LastBandColumnWidth - BandColumnWidth);
    FReferenceGrid->SetColWidth(0, titleWidth);
    FReferenceGrid->SetEditing(true);
    FReferenceGrid->SetShowSelection(false);
    // A column of levels copied from a data sheet pastes along the row.
    FReferenceGrid->SetPastesColumnAsRow(true);
    FReferenceGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FReferenceGrid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Nine octaves fill the grid's width; 27 one-third octaves scroll in it.
    FReferenceGrid->setFixedWidth(titleWidth + 8 * FLevelWidth + FLastLevelWidth +
                                  2 * FReferenceGrid->frameWidth());
    FReferenceGrid->SetOnGetEditorType([this](int ACol, int ARow) -> TQuorGridEditLink * {
        return SpectrumIndex(ACol, ARow) >= 0 ? FRefEditor : nullptr;
    });
    FReferenceGrid->SetOnCanEditCell([this](int, int) {
        return FReferenceGrid->isEnabled() &&
               dynamic_cast<const TTurbineProductInformation *>(FCurrentItem) != nullptr;
    });
    FReferenceGrid->SetOnEditCellDone(
        [this](int ACol, int ARow) { Guarded([&] { ReferenceCellDone(ACol, ARow); }); });
    FReferenceGrid->SetOnClipboardAfterPasteCell([this](int ACol, int ARow, const QString &) {
        Guarded([&] { ReferenceCellDone(ACol, ARow); });
    });
    GroupPastes(FSession, FReferenceGrid);
    FReferenceGrid->SetCells(0, 0, tr("频率 Hz"));
    FReferenceGrid->SetCells(0, 1, tr("值 [dB(A)]"));
    ShowBands(OctaveBandCount);
    auto *spectrum = new QVBoxLayout;
    spectrum->setSpacing(2);
    spectrum->addWidget(Label(tr("参考频谱"), FReferenceGrid, this));
    spectrum->addWidget(FReferenceGrid);
    spectrum->addStretch(1);
    return spectrum;
}

void TGeneralForm::SetTabOrder()
{
    // Tab order: the general data, the measurement conditions, the spectrum, the notes, the
    // picture buttons.
    QWidget *order[] = {FedtName,          FedtMan,
                        FedtType,          FedtPubDate,
                        FedtRoughness,     FedtHubHeight,
                        FedtRotorDiameter, FedtCutInSpeed,
                        FedtCutOutSpeed,   FcmbNrOfModes,
                        FedtMainDistance,  FedtHorizontalDistance,
                        FedtTemp,          FedtP,
                        FReferenceGrid,    FedtMemo,
                        FbtnAddPicture,    FbtnRemovePicture};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TGeneralForm::ConnectHandlers()
{
    auto onChange = [this](auto *control, auto signal, void (TGeneralForm::*handler)()) {
        connect(control, signal, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
    };
    onChange(FedtName, &TValidateEdit::changed, &TGeneralForm::edtNameChange);
    onChange(FedtMan, &TValidateEdit::changed, &TGeneralForm::edtManChange);
    onChange(FedtType, &TValidateEdit::changed, &TGeneralForm::edtTypeChange);
    onChange(FedtPubDate, &QDateEdit::dateChanged, &TGeneralForm::edtPubDateChange);
    onChange(FedtCutInSpeed, &TValidateEdit::changed, &TGeneralForm::edtCutInSpeedChange);
    onChange(FedtCutOutSpeed, &TValidateEdit::changed, &TGeneralForm::edtCutOutSpeedChange);
    onChange(FedtRoughness, &TValidateEdit::changed, &TGeneralForm::edtRoughnessChange);
    onChange(FedtHubHeight, &TValidateEdit::exited, &TGeneralForm::edtHubHeightExit);
    onChange(FedtRotorDiameter, &TValidateEdit::exited, &TGeneralForm::edtRotorDiameterExit);
    onChange(FcmbNrOfModes, &TQuorComboBox::changed, &TGeneralForm::cmbNrOfModesChange);
    onChange(FedtMemo, &TQuorMemo::exited, &TGeneralForm::edtMemoExit);
    onChange(FedtMainDistance, &TValidateEdit::exited, &TGeneralForm::edtMainDistanceExit);
    onChange(FedtHorizontalDistance, &TValidateEdit::exited,
             &TGeneralForm::edtHorizontalDistanceExit);
    onChange(FedtTemp, &TValidateEdit::exited, &TGeneralForm::edtTempExit);
    onChange(FedtP, &TValidateEdit::exited, &TGeneralForm::edtPExit);
    onChange(FbtnAddPicture, &QToolButton::clicked, &TGeneralForm::btnAddPictureClick);
    onChange(FbtnRemovePicture, &QToolButton::clicked, &TGeneralForm::btnRemovePictureClick);
}

void TGeneralForm::SetUpFor(const TTurbineInfo *Item)
{
    FProductLook = dynamic_cast<const TTurbineProductInformation *>(Item) != nullptr;
    // A product item's roughness is the reference roughness of the manufacturer's data: shown,
    // not edited.
    FlblRoughness->setText(FProductLook ? tr("参考粗糙度 [m]") : tr("粗糙度 [m]"));
    FedtRoughness->setAccessibleName(FlblRoughness->text());
    FedtRoughness->setEnabled(!FProductLook);
    FlblNrOfModes->setVisible(FProductLook);
    FcmbNrOfModes->setVisible(FProductLook);
    FpnlMeasurement->setVisible(Item && !FProductLook);
}

void TGeneralForm::ShowBands(int Bands)
{
    const std::span<const double> centres = BandCentres(Bands);
    const int count = static_cast<int>(centres.size());
    FReferenceGrid->SetColCount(count + 1);
    for (int c = 1; c <= count; ++c) {
        FReferenceGrid->SetCells(c, 0,
                                 QString::number(centres[static_cast<std::size_t>(c - 1)], 'g', 6));
        FReferenceGrid->SetColWidth(c, c == count && count == OctaveBandCount ? FLastLevelWidth
                                                                              : FLevelWidth);
    }
    UpdateReferenceScrolling();
}

void TGeneralForm::UpdateReferenceScrolling()
{
    // The row scrolls when its columns are wider than the grid: always for one-third octaves,
    // and for octaves whose values need wider cells.
    int columns = 0;
    for (int c = 0; c < FReferenceGrid->ColCount(); ++c)
        columns += FReferenceGrid->ColWidth(c);
    const bool scrolls = columns > FReferenceGrid->width() - 2 * FReferenceGrid->frameWidth();
    FReferenceGrid->setHorizontalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn
                                                         : Qt::ScrollBarAlwaysOff);
    const int scrollBar = scrolls ? FReferenceGrid->horizontalScrollBar()->sizeHint().height() : 0;
    FReferenceGrid->setFixedHeight(2 * (FReferenceGrid->DefaultRowHeight() + 2) - 2 + scrollBar);
}

int TGeneralForm::SpectrumIndex(int ACol, int ARow) const
{
    if (ACol < 1 || ACol >= FReferenceGrid->ColCount() || ARow != 1)
        return -1;
    return ACol - 1;
}

void TGeneralForm::FillReferenceGrid()
{
    if (!FCurrentItem)
        return;
    // A product item's spectrum is entered and shows every digit it holds; a measurement item's
    // is worked out from its measurements and shows rounded, as the other results do.
    FRefEditor->SetKeepsDigits(dynamic_cast<const TTurbineProductInformation *>(FCurrentItem) !=
                               nullptr);
    const std::vector<double> &spectrum = FCurrentItem->Spectrum;
    const QFontMetrics metrics(FReferenceGrid->font());
    const int last = FReferenceGrid->ColCount() - 1;
    for (int c = 1; c < FReferenceGrid->ColCount(); ++c) {
        const int index = SpectrumIndex(c, 1);
        const double value = index >= 0 && index < static_cast<int>(spectrum.size())
                                 ? spectrum[static_cast<std::size_t>(index)]
                                 : EmptyValue;
        FReferenceGrid->SetFloats(c, 1, value);
        // A cell is as wide as its text, so that no digit is hidden behind an ellipsis.
        const int standard = c == last && last == OctaveBandCount ? FLastLevelWidth : FLevelWidth;
        FReferenceGrid->SetColWidth(
            c, std::max(standard, metrics.horizontalAdvance(FReferenceGrid->Cells(c, 1)) + 12));
    }
    UpdateReferenceScrolling();
}

void TGeneralForm::DisplayItem(const TTurbineInfo *Item)
{
    FCurrentItem = Item;
    if (!Item)
        return;
    const QScopedValueRollback<bool> filling(FFilling, true);
    SetUpFor(Item);

    Show(FedtName, Item->Name());
    Show(FedtCutInSpeed, Item->CutInSpeed());
    Show(FedtCutOutSpeed, Item->CutOutSpeed());
    Show(FedtHubHeight, Item->HubHeight());
    Show(FedtRotorDiameter, Item->RotorWidth());
    Show(FedtRoughness, Item->Roughness());
    Show(FedtMan, Item->Manufacturer());
    Show(FedtType, Item->CVType());
    const QDate date = DateTimeToDate(Item->Modified());
    if (FedtPubDate->date() != date)
        FedtPubDate->setDate(date);

    if (static_cast<int>(BandCentres(Item->SpectrumSize()).size()) !=
        FReferenceGrid->ColCount() - 1)
        ShowBands(Item->SpectrumSize());

    if (auto *measure = MeasureItem()) {
        Show(FedtTemp, measure->Temp());
        Show(FedtP, measure->Pressure());
        // A stored file may hold no LAeq sample at all: R1 stays empty until one is entered.
        if (measure->DeltaLList.empty()) {
            if (!FedtMainDistance->hasFocus())
                FedtMainDistance->SetText(QString());
        } else {
            Show(FedtMainDistance, measure->DeltaLList.front().Distance);
        }
    } else if (FProductLook) {
        FcmbNrOfModes->SetValue(Item->NrOfModes() - 1);
    }

    FillReferenceGrid();
    if (FedtMemo->Lines() != Item->Notes())
        FedtMemo->SetLines(Item->Notes());
    FImage1->SetImage(Item->EntryImage().Image());
    UpdateR0();
    UpdateHints();
}

void TGeneralForm::UpdateHints(const QString &Extra)
{
    QStringList hints;
    if (!Extra.isEmpty())
        hints << Extra;
    if (const TTurbineInfo *item = FCurrentItem) {
        if (!(item->HubHeight() > 0))
            hints << tr("轮毂高度为 0 或空：风速无法换算到轮毂高度，结果不可用");
        if (item->CutInSpeed() > item->CutOutSpeed())
            hints << tr("切入速度大于切出速度：所有结果都是“--”");
        if (const auto *measure = dynamic_cast<const TTurbineMeasurementInformation *>(item)) {
            const double r1 =
                measure->DeltaLList.empty() ? 0.0 : measure->DeltaLList.front().Distance;
            if (!(r1 > 0))
                hints << tr("R1 为 0：结果为声压级 Lp，不是声功率级 Lw");
            else if (r1 < item->HubHeight())
                hints << tr("R1 小于轮毂高度：R1 应是从转子中心到传声器的斜距，"
                            "不是到塔基的水平距离（水平距离可以输入在“水平距离”中）");
        }
    }
    FlblHints->setText(hints.join(QLatin1Char('\n')));
    FlblHints->setVisible(!hints.isEmpty());
}

void TGeneralForm::CleanForm()
{
    const QScopedValueRollback<bool> filling(FFilling, true);
    FedtName->clear();
    FedtCutInSpeed->SetValue(0);
    FedtCutOutSpeed->SetValue(0);
    FedtHubHeight->SetValue(0);
    FedtRoughness->SetValue(0);
    FedtMemo->clear();
    FImage1->SetImage(QImage());
    for (int c = 1; c < FReferenceGrid->ColCount(); ++c)
        FReferenceGrid->SetFloats(c, 1, EmptyValue);
}

void TGeneralForm::UpdateResultType(TResultType Style)
{
    const TResultType current = FCurrentItem ? FCurrentItem->ResultType() : Style;
    if (OnUpdateMeasurement)
        OnUpdateMeasurement(current);
    if (OnUpdateBackground)
        OnUpdateBackground(current);
}

QImage TGeneralForm::Picture() const
{
    return FImage1->Image();
}

void TGeneralForm::UpdateR0()
{
    FedtR0Distance->SetValue(FCurrentItem ? ReferenceDistanceR0(*FCurrentItem) : 0.0);
    const auto *measure = MeasureItem();
    const QScopedValueRollback<bool> filling(FFilling, true);
    if (FedtHorizontalDistance->ErrorCode() == 0 || !FedtHorizontalDistance->isModified()) {
        const double horizontal = measure ? HorizontalDistance(*measure) : EmptyValue;
        FedtHorizontalDistance->SetValue(
            horizontal == EmptyValue ? EmptyValue : TDoubleFormat::Round(horizontal, 2));
    }
}

// --- Handlers ---------------------------------------------------------------------------------

namespace {

constexpr TItemAspects ListColumns = TItemAspect::iaListColumns;
constexpr TItemAspects Data = TItemAspect::iaData;
/// An input of the results: the edit derives them again.
constexpr TItemAspects Input = TItemAspect::iaData | TItemAspect::iaResults;

TTurbineMeasurementInformation &AsMeasurement(TTurbineInfo &Item)
{
    return dynamic_cast<TTurbineMeasurementInformation &>(Item);
}

} // namespace

bool TGeneralForm::CanEdit() const
{
    // FFilling blocks the changes this page makes itself in DisplayItem and CleanForm; ItemShown
    // blocks those made while the session displays or recalculates an item.
    return !FFilling && FCurrentItem && FSession.Catalogue().Count() > 0 && FSession.ItemShown();
}

const TTurbineMeasurementInformation *TGeneralForm::MeasureItem() const
{
    return dynamic_cast<const TTurbineMeasurementInformation *>(FCurrentItem);
}

void TGeneralForm::Guarded(const std::function<void()> &Work)
{
    RunGuarded(this, Work);
}

void TGeneralForm::Edit(const QString &Field, const TItemEdit &Edit, TItemAspects What, bool Typing)
{
    FSession.EditItem(FCurrentItem, Field, Edit, What,
                      Typing ? TEditMerge::emTyping : TEditMerge::emNone);
}

void TGeneralForm::edtNameChange()
{
    if (!CanEdit())
        return;
    Edit(
        QStringLiteral("Name"), [text = FedtName->text()](TTurbineInfo &I) { I.SetName(text); },
        ListColumns, true);
}

void TGeneralForm::edtManChange()
{
    if (!CanEdit())
        return;
    Edit(
        QStringLiteral("Manufacturer"),
        [text = FedtMan->text()](TTurbineInfo &I) { I.SetManufacturer(text); }, ListColumns, true);
}

void TGeneralForm::edtTypeChange()
{
    if (!CanEdit())
        return;
    Edit(
        QStringLiteral("Type"), [text = FedtType->text()](TTurbineInfo &I) { I.SetCVType(text); },
        ListColumns, true);
}

void TGeneralForm::edtPubDateChange()
{
    // The date needs no items in the list, only a catalogue and a shown item.
    if (FFilling || !FCurrentItem || !FSession.ItemShown())
        return;
    const double date = DateToDateTime(FedtPubDate->date());
    Edit(
        QStringLiteral("Date"), [date](TTurbineInfo &I) { I.SetModified(date); }, ListColumns,
        true);
}

void TGeneralForm::edtCutInSpeedChange()
{
    const std::optional<double> value = TypedValue(FedtCutInSpeed);
    if (!CanEdit() || !value)
        return;
    const auto speed = static_cast<std::int32_t>(*value);
    Edit(
        QStringLiteral("CutInSpeed"), [speed](TTurbineInfo &I) { I.SetCutInSpeed(speed); }, Input,
        true);
    UpdateHints();
}

void TGeneralForm::edtCutOutSpeedChange()
{
    const std::optional<double> value = TypedValue(FedtCutOutSpeed);
    if (!CanEdit() || !value)
        return;
    const auto speed = static_cast<std::int32_t>(*value);
    Edit(
        QStringLiteral("CutOutSpeed"), [speed](TTurbineInfo &I) { I.SetCutOutSpeed(speed); }, Input,
        true);
    UpdateHints();
}

void TGeneralForm::edtRoughnessChange()
{
    const std::optional<double> value = TypedValue(FedtRoughness);
    // The logarithmic wind profile needs a roughness above 0.
    if (!CanEdit() || !value || !(*value > 0))
        return;
    Edit(
        QStringLiteral("Roughness"), [v = *value](TTurbineInfo &I) { I.SetRoughness(v); }, Input,
        true);
}

// The edits that store their value on leaving store it only after a real edit, so that passing
// through a field never changes the item (a stored value outside the range included), and only
// an entry the check accepted.

void TGeneralForm::edtHubHeightExit()
{
    const std::optional<double> value = EnteredValue(FedtHubHeight);
    if (!CanEdit() || !FedtHubHeight->isModified() || !value)
        return;
    Edit(
        QStringLiteral("HubHeight"), [v = *value](TTurbineInfo &I) { I.SetHubHeight(v); },
        Input | ListColumns);
    UpdateR0();
    UpdateHints();
}

void TGeneralForm::edtRotorDiameterExit()
{
    const std::optional<double> value = EnteredValue(FedtRotorDiameter);
    if (!CanEdit() || !FedtRotorDiameter->isModified() || !value)
        return;
    Edit(
        QStringLiteral("RotorDiameter"), [v = *value](TTurbineInfo &I) { I.SetRotorWidth(v); },
        Data);
    UpdateR0();
}

void TGeneralForm::cmbNrOfModesChange()
{
    if (!CanEdit() || FcmbNrOfModes->Value() < 0)
        return;
    const int count = FcmbNrOfModes->Value() + 1;
    if (const auto *product = dynamic_cast<const TTurbineProductInformation *>(FCurrentItem);
        product && !AskDiscardModes(this, product->ModeInformationList(), count)) {
        FcmbNrOfModes->SetValue(FCurrentItem->NrOfModes() - 1);
        return;
    }
    Edit(
        QStringLiteral("NrOfModes"), [count](TTurbineInfo &I) { I.SetNrOfModes(count); }, Input);
}

void TGeneralForm::edtMemoExit()
{
    if (!CanEdit())
        return;
    const QStringList lines = FedtMemo->Lines();
    if (lines == FCurrentItem->Notes())
        return;
    // The notes are one step once the field is left.
    Edit(
        QStringLiteral("Notes"), [lines](TTurbineInfo &I) { I.Notes() = lines; }, Data);
}

void TGeneralForm::edtMainDistanceExit()
{
    const auto *measure = MeasureItem();
    const std::optional<double> value = EnteredValue(FedtMainDistance);
    if (FFilling || !measure || !value)
        return;
    if (measure->DeltaLList.empty()) {
        // Without a sample R1 has nowhere to go until the user enters one; the entry creates
        // the first sample.
        if (!FedtMainDistance->isModified() || FedtMainDistance->text().isEmpty()) {
            FedtMainDistance->SetText(QString());
            return;
        }
    } else if (!FedtMainDistance->isModified()) {
        return;
    }
    Edit(
        QStringLiteral("R1"),
        [v = *value](TTurbineInfo &I) {
            auto &item = AsMeasurement(I);
            if (item.DeltaLList.empty())
                item.DeltaLList.Resize(1);
            item.DeltaLList.front().Distance = v;
        },
        Input);
    UpdateHints();
}

void TGeneralForm::edtHorizontalDistanceExit()
{
    const auto *measure = MeasureItem();
    const std::optional<double> d = EnteredValue(FedtHorizontalDistance);
    if (FFilling || !measure || !FedtHorizontalDistance->isModified() || !d || *d == EmptyValue)
        return;
    const double hub = measure->HubHeight();
    const double r1 = SlantDistance(*d, hub);
    // R1 has the range of its own field: a slant distance it refuses is not stored.
    if (!(hub > 0) || r1 > FedtMainDistance->MaxValue()) {
        UpdateHints(tr("水平距离 %1 米与轮毂高度算出的 R1 不在 R1 的范围之内，没有采用。")
                        .arg(FedtHorizontalDistance->text()));
        return;
    }
    Edit(
        QStringLiteral("R1"),
        [r1](TTurbineInfo &I) {
            auto &item = AsMeasurement(I);
            if (item.DeltaLList.empty())
                item.DeltaLList.Resize(1);
            item.DeltaLList.front().Distance = r1;
        },
        Input);
    Show(FedtMainDistance, r1);
    UpdateR0();
    UpdateHints();
}

void TGeneralForm::edtTempExit()
{
    const auto *measure = MeasureItem();
    const std::optional<double> entered = EnteredValue(FedtTemp);
    if (FFilling || !measure || !FedtTemp->isModified() || !entered)
        return;
    const double previous = measure->Temp();
    const double value = *entered;
    // Standard air needs no density correction, so leaving the edit at 288 K derives nothing
    // when the temperature was 288 K before as well.
    const bool derive =
        !IsReferenceAir(value, ReferencePressure) || !IsReferenceAir(previous, ReferencePressure);
    Edit(
        QStringLiteral("Temperature"),
        [value](TTurbineInfo &I) { AsMeasurement(I).SetTemp(value); }, derive ? Input : Data);
}

void TGeneralForm::edtPExit()
{
    const auto *measure = MeasureItem();
    const std::optional<double> entered = EnteredValue(FedtP);
    if (FFilling || !measure || !FedtP->isModified() || !entered)
        return;
    const double previous = measure->Pressure();
    const double value = *entered;
    const bool derive = !IsReferenceAir(ReferenceTemperature, value) ||
                        !IsReferenceAir(ReferenceTemperature, previous);
    Edit(
        QStringLiteral("Pressure"),
        [value](TTurbineInfo &I) { AsMeasurement(I).SetPressure(value); }, derive ? Input : Data);
}

void TGeneralForm::ReferenceCellDone(int ACol, int ARow)
{
    const int index = SpectrumIndex(ACol, ARow);
    if (FFilling || !FCurrentItem || index < 0 ||
        index >= static_cast<int>(FCurrentItem->Spectrum.size()))
        return;
    // A value out of range stays red in its cell and never reaches the item.
    if (!FReferenceGrid->IsCellValid(ACol, ARow))
        return;
    // "--" and an empty cell read back as no value (-200).
    const double value = FReferenceGrid->GetFloats(ACol, ARow);
    Edit(
        QStringLiteral("Spectrum%1").arg(index),
        [index, value](TTurbineInfo &I) { I.Spectrum[static_cast<std::size_t>(index)] = value; },
        Data);
}

void TGeneralForm::btnAddPictureClick()
{
    if (!FCurrentItem)
        return;
    const TPictureChooser &chooser = PictureChooser();
    const QString fileName =
        chooser ? chooser(this, PictureFilter())
                : QFileDialog::getOpenFileName(this, QString(), QString(), PictureFilter());
    if (fileName.isEmpty())
        return;
    // Loading first: a file that cannot be read leaves the item its picture.
    TEntryPicture picture;
    picture.LoadFromFile(fileName);
    Edit(
        QStringLiteral("Picture"), [picture](TTurbineInfo &I) { I.EntryImage() = picture; }, Data);
    FImage1->SetImage(FCurrentItem->EntryImage().Image());
}

void TGeneralForm::btnRemovePictureClick()
{
    if (!FCurrentItem)
        return;
    Edit(
        QStringLiteral("Picture"), [](TTurbineInfo &I) { I.EntryImage() = TEntryPicture(); }, Data);
    FImage1->SetImage(QImage());
}
