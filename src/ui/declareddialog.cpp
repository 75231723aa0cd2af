// The declared values dialog. Its texts keep the main window's translation context.
#include "declareddialog.h"

#include "analysiscommands.h"
#include "analysisreport.h"
#include "catalogueform.h"
#include "cataloguesession.h"
#include "errorguard.h"
#include "itemextension.h"
#include "turbineinfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Rounds for display and print alone; the calculation and the saved product work with the
// unrounded values.
QString Number(double Value)
{
    return QLocale().toString(Value, 'f', 2);
}

} // namespace

// Builds the controls, connects them and lets Recalculate fill the table, the notes and the button
// states. The order of Items matters: an item's position plus one is its number in the table, the
// notes and the problem messages.
TDeclaredDialog::TDeclaredDialog(TCatalogueSession &Session,
                                 std::vector<const TTurbineMeasurementInformation *> Items,
                                 QWidget *Parent)
    : QDialog(Parent), FSession(Session), FItems(std::move(Items))
{
    setObjectName(QStringLiteral("DeclaredDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(TDeclaredDialog::tr("声明值"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    FSigmaR = new QDoubleSpinBox(this);
    FSigmaR->setObjectName(QStringLiteral("edtSigmaR"));
    // Zero is allowed. By the formula in the notes, σ_T then equals σ_P; with σ_R = 0.8 and σ_P =
    // 0.6 it is √(0.64 + 0.36) = 1.0 dB, which makes K about 1.645 dB.
    FSigmaR->setRange(0, 5);
    FSigmaR->setDecimals(2);
    FSigmaR->setSingleStep(0.1);
    FSigmaR->setSuffix(QStringLiteral(" dB"));
    FSigmaR->setValue(DefaultReproducibility);
    FSigmaR->setAccessibleName(TDeclaredDialog::tr("再现性 σ_R"));
    form->addRow(TDeclaredDialog::tr("再现性 σ_R（默认 0.8 dB）(&R)："), FSigmaR);
    FAxis = new QComboBox(this);
    FAxis->setObjectName(QStringLiteral("cmbAxis"));
    // Axis() goes by the position of these two entries, so their order must not change without it.
    FAxis->addItem(TDeclaredDialog::tr("V_H：轮毂高度风速"));
    FAxis->addItem(TDeclaredDialog::tr("V_S：标准化到 10 m 的风速"));
    FAxis->setAccessibleName(TDeclaredDialog::tr("风速轴"));
    form->addRow(TDeclaredDialog::tr("风速轴(&A)："), FAxis);
    FWhole = new QCheckBox(TDeclaredDialog::tr("只取整数风速(&W)"), this);
    FWhole->setObjectName(QStringLiteral("chkWhole"));
    FWhole->setAccessibleName(TDeclaredDialog::tr("只取整数风速"));
    form->addRow(QString(), FWhole);
    layout->addLayout(form);

    FTable = new QTableWidget(this);
    FTable->setObjectName(QStringLiteral("tblDeclared"));
    FTable->setAccessibleName(TDeclaredDialog::tr("声明值表"));
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->verticalHeader()->hide();
    layout->addWidget(FTable, 1);
    FNotes = new QLabel(this);
    FNotes->setObjectName(QStringLiteral("lblNotes"));
    FNotes->setWordWrap(true);
    FNotes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(FNotes);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The three action buttons are kept as members because Recalculate switches them with the
    // result.
    FPrint = buttons->addButton(TDeclaredDialog::tr("打印…"), QDialogButtonBox::ActionRole);
    FPrint->setObjectName(QStringLiteral("btnPrint"));
    connect(FPrint, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [this] { PrintAnalysisReport(this, Report()); }); });
    FPdf = buttons->addButton(TDeclaredDialog::tr("打印为 PDF…"), QDialogButtonBox::ActionRole);
    FPdf->setObjectName(QStringLiteral("btnPdf"));
    FSave = buttons->addButton(TDeclaredDialog::tr("保存为产品项目"), QDialogButtonBox::ActionRole);
    FSave->setObjectName(QStringLiteral("btnSaveProduct"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(FPdf, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { AskPdf(); }); });
    connect(FSave, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [this] { SaveAsProduct(); }); });
    // Connected after the controls have their first values: adding the first entry to the combo
    // box already changes its index, and a recalculation at that point would meet a table that
    // doesn't exist yet.
    auto recalculate = [this] { RunGuarded(this, [this] { Recalculate(); }); };
    connect(FSigmaR, &QDoubleSpinBox::valueChanged, this, recalculate);
    connect(FAxis, &QComboBox::currentIndexChanged, this, recalculate);
    connect(FWhole, &QCheckBox::toggled, this, recalculate);
    // The items belong to the catalogue: when one may go away, so does the dialog.
    for (auto signal :
         {&TCatalogueSession::itemAboutToBeRemoved, &TCatalogueSession::itemAboutToBeReplaced})
        connect(&FSession, signal, this, &QDialog::close);
    connect(&FSession, &TCatalogueSession::catalogueReplaced, this, &QDialog::close);
    resize(820, 480);
    // Needed for the first fill, as the signals report later changes alone. It also sets the
    // buttons' first enabled state.
    Recalculate();
}

// Any index other than 1, also -1 for no selection, counts as hub height.
TBinAxis TDeclaredDialog::Axis() const
{
    return FAxis->currentIndex() == 1 ? TBinAxis::Standardised : TBinAxis::HubHeight;
}

// These nine columns are matched by position in RowTexts, in the widths in Report and in the
// alignment in Recalculate; a column added or moved here has to be changed in all of them.
QStringList TDeclaredDialog::HeaderTexts() const
{
    const QString axis =
        Axis() == TBinAxis::HubHeight ? QStringLiteral("V_H") : QStringLiteral("V_S");
    return {axis + QStringLiteral(" [m/s]"),
            QStringLiteral("n"),
            TDeclaredDialog::tr("平均 L_W [dB(A)]"),
            QStringLiteral("σ_P [dB]"),
            QStringLiteral("σ_T [dB]"),
            QStringLiteral("K [dB]"),
            QStringLiteral("L_Wd [dB(A)]"),
            TDeclaredDialog::tr("各项目 L_W [dB(A)]"),
            TDeclaredDialog::tr("说明")};
}

// Both marks can apply to one row and are then joined; a row with neither gets an empty cell.
QString TDeclaredDialog::MarkText(const TDeclaredValue &Value) const
{
    QStringList marks;
    if (Value.OneDegreeOfFreedom())
        marks << TDeclaredDialog::tr("n = 2：σ_P 只有一个自由度");
    if (Value.FromUpperLimit)
        marks << TDeclaredDialog::tr("含上限值（背景）");
    return marks.join(TDeclaredDialog::tr("；", "between the marks of a row"));
}

QStringList TDeclaredDialog::RowTexts(const TDeclaredValue &Value) const
{
    QStringList levels;
    for (std::size_t i = 0; i < Value.Levels.size(); ++i) {
        // Value.Items tells which item each level comes from, since an item may lack a level at
        // this speed. Levels 104.1 and 104.5 with Items 0 and 2 read "1: 104.10; 3: 104.50", the
        // numbers used in the notes. If Items is shorter than Levels, the level's own position
        // stands in.
        const int item = i < Value.Items.size() ? Value.Items[i] : int(i);
        levels << QStringLiteral("%1: %2").arg(item + 1).arg(Number(Value.Levels[i]));
    }
    return {QLocale().toString(Value.Speed, 'f', 1),
            QString::number(Value.Levels.size()),
            Number(Value.Mean),
            Number(Value.SigmaP),
            Number(Value.SigmaT),
            Number(Value.K),
            Number(Value.Declared),
            levels.join(QStringLiteral("; ")),
            MarkText(Value)};
}

// Derives everything shown from the items and the three controls. FValues is the shared result:
// the table, Report and SaveAsProduct all use it, so whatever changes an input has to come through
// here.
void TDeclaredDialog::Recalculate()
{
    std::vector<TBinAnalysis> analyses;
    FProblems.clear();
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        const TTurbineMeasurementInformation &item = *FItems[i];
        // Each item is analysed with the type B setting from its own extension but on the common
        // axis. An analysis with a problem stays in the list, so that a position in analyses
        // remains the item's position in FItems; the problem goes to the notes.
        analyses.push_back(AnalyseBins(item, Axis(), ReadBinSettings(item.Extension()).TypeB));
        if (!analyses.back().Problem.isEmpty())
            FProblems << TDeclaredDialog::tr("项目 %1（%2）：%3")
                             .arg(i + 1)
                             .arg(item.Name(), analyses.back().Problem);
    }
    FValues = DeclaredValues(analyses, FSigmaR->value(), FWhole->isChecked());

    const QStringList header = HeaderTexts();
    FTable->clear();
    FTable->setColumnCount(int(header.size()));
    FTable->setHorizontalHeaderLabels(header);
    FTable->setRowCount(int(FValues.size()));
    for (int r = 0; r < int(FValues.size()); ++r) {
        const QStringList texts = RowTexts(FValues[std::size_t(r)]);
        for (int c = 0; c < int(texts.size()); ++c) {
            auto *cell = new QTableWidgetItem(texts[c]);
            // Columns 0 to 6 hold numbers and are aligned right; the levels per item and the
            // marks, 7 and 8, are text.
            cell->setTextAlignment(c < 7 ? Qt::AlignRight | Qt::AlignVCenter
                                         : Qt::AlignLeft | Qt::AlignVCenter);
            FTable->setItem(r, c, cell);
        }
    }
    FTable->resizeColumnsToContents();

    QStringList notes;
    notes << TDeclaredDialog::tr(
        "L_Wd = 平均 L_W + K，K = 1.645 σ_T，σ_T = √(σ_R² + σ_P²)；σ_P 为各项目 L_W 的样本标准差 "
        "(n − 1)。只列出至少两个项目有 L_W 的分档中心。");
    QStringList names;
    for (std::size_t i = 0; i < FItems.size(); ++i)
        names << QStringLiteral("%1: %2").arg(i + 1).arg(FItems[i]->Name());
    notes << TDeclaredDialog::tr("测量项目：%1").arg(names.join(QStringLiteral("; ")));
    if (FValues.empty())
        notes << TDeclaredDialog::tr("没有声明值：没有一个分档中心有两个或更多项目的 L_W。");
    notes << FProblems;
    // Report splits this label's text at the line breaks again, so the label is also the store of
    // the printed notes: one note per line.
    FNotes->setText(notes.join(QLatin1Char('\n')));
    // Without values there is nothing to save or print. Printing also needs a handler, which is
    // asked for anew at each recalculation.
    FSave->setEnabled(!FValues.empty());
    FPdf->setEnabled(!FValues.empty());
    FPrint->setEnabled(!FValues.empty() && AnalysisPrintHandlerSet());
}

// Takes the values and notes from the last Recalculate but σ_R and the axis straight from the
// controls. They belong together because each change of a control recalculates first.
TAnalysisReport TDeclaredDialog::Report() const
{
    TAnalysisReport report;
    report.Title = TDeclaredDialog::tr("声明值");
    report.Lines
        << TDeclaredDialog::tr("再现性 σ_R = %1 dB（默认 0.8 dB）").arg(Number(FSigmaR->value()));
    report.Lines << (Axis() == TBinAxis::HubHeight
                         ? TDeclaredDialog::tr("风速轴：V_H，轮毂高度风速")
                         : TDeclaredDialog::tr("风速轴：V_S，标准化到 10 m 的风速"));
    report.Lines << FNotes->text().split(QLatin1Char('\n'));
    TAnalysisTable table;
    table.Header = HeaderTexts();
    for (const TDeclaredValue &value : FValues)
        table.Rows.push_back(RowTexts(value));
    // One width per column in the order of HeaderTexts, 17.0 in total; the levels per item and the
    // marks get the widest columns, as their text is the longest.
    table.Widths = {1.3, 0.6, 1.8, 1.2, 1.2, 1.2, 1.8, 4.5, 3.4};
    report.Tables.push_back(std::move(table));
    if (!FItems.empty())
        report.Texts.HeaderLeft = FItems.front()->Name();
    return report;
}

bool TDeclaredDialog::WritePdf(const QString &FileName)
{
    // The report is built within the guard, so its failures are reported along with those of
    // writing.
    return RunGuarded(this, [&] { WriteAnalysisPdf(FileName, Report()); });
}

void TDeclaredDialog::AskPdf()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file = QFileDialog::getSaveFileName(
        this, TDeclaredDialog::tr("打印为 PDF"), folder, TDeclaredDialog::tr("PDF 文件 (*.pdf)"));
    // A cancelled file dialog returns an empty name, and nothing is written.
    if (file.isEmpty())
        return;
    WritePdf(file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                 ? file
                 : file + QStringLiteral(".pdf"));
}

// Needs at least one item, since the first one is the measure for the others. The button meets
// this: it is enabled while FValues has entries, and those come from items. Returns false after
// showing the reason for a refusal, true once the product is handed to the session.
bool TDeclaredDialog::SaveAsProduct()
{
    const TTurbineMeasurementInformation &first = *FItems.front();
    QString refusal;
    // Compares each item with the first. A different hub height overwrites an earlier refusal,
    // while different bands are noted only if there is none yet, so the hub height is the reason
    // shown when both differ, whatever the order of the items.
    for (const TTurbineMeasurementInformation *item : FItems) {
        if (item->HubHeight() != first.HubHeight())
            refusal =
                TDeclaredDialog::tr("测量项目的轮毂高度不同：一个产品项目不能容纳它们的声明值。");
        else if (item->SpectrumSize() != first.SpectrumSize() && refusal.isEmpty())
            refusal = TDeclaredDialog::tr(
                "测量项目的频带不同（倍频程与 1/3 倍频程）：一个产品项目不能容纳它们的声明值。");
    }
    bool whole = false;
    // One whole speed from 1 to 25 m/s is enough: 8.0 counts, 8.5 and 26.0 don't. Values at other
    // speeds alongside it don't cause a refusal.
    for (const TDeclaredValue &v : FValues)
        whole = whole || (std::round(v.Speed) == v.Speed && v.Speed >= 1 && v.Speed <= 25);
    if (refusal.isEmpty() && !whole)
        refusal = TDeclaredDialog::tr("没有整数风速的声明值：产品项目只能容纳整数风速的声级。");
    if (!refusal.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), refusal);
        return false;
    }
    // Built from the values on display, with the axis and σ_R they were calculated with.
    std::unique_ptr<TTurbineInfo> product =
        DeclaredProductItem(FItems, FValues, Axis(), FSigmaR->value());
    // Ownership passes to the session here, so product is empty afterwards and must not be used.
    FSession.AddItem(std::move(product), TDeclaredDialog::tr("保存声明值"));
    return true;
}
