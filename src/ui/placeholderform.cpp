/*
 * Shows an item read-only, as a caption and, except for the data kind, a table. The kind given to
 * the constructor decides whether a table exists and which of two routines fills it, so the other
 * methods test the table pointer before using it. DisplayItem also keeps the item pointer without
 * owning it, and ViewText reads it later, so the item must outlive that use.
 */
#include "placeholderform.h"

#include "turbineinfo.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Anything at or below EmptyValue shows as two dashes. Other values are rounded to one decimal, so
// 98.76 becomes 98.8, with a point as separator whatever the locale.
QString LevelText(double value)
{
    return value <= EmptyValue ? QStringLiteral("--") : QString::asprintf("%.1f", value);
}
} // namespace

TPlaceholderForm::TPlaceholderForm(TKind Kind, const QString &Caption, QWidget *Parent)
    : QWidget(Parent), FKind(Kind)
{
    // A child widget does not paint its own background by default, so without this the white set
    // below would not show.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto *layout = new QVBoxLayout(this);
    FTitle = new QLabel(Caption, this);
    layout->addWidget(FTitle);
    // FTable stays null for pkData, and the stretch takes its place to keep the caption at the
    // top.
    if (Kind != pkData) {
        FTable = new QTableWidget(this);
        FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
        FTable->setAccessibleName(Caption);
        // Row titles carry the names of the general data. For a result page they are hidden only
        // until ShowResult has rows to name.
        FTable->verticalHeader()->setVisible(Kind == pkGeneral);
        layout->addWidget(FTable, 1);
    } else {
        layout->addStretch(1);
    }
}

// The pointer is stored before the early return, so ViewText follows the item on a page without a
// table too. A null item leaves the old table text standing until CleanForm is called.
void TPlaceholderForm::DisplayItem(const TTurbineInfo *Item)
{
    FItem = Item;
    if (!Item || !FTable)
        return;
    if (FKind == pkGeneral)
        ShowGeneral(*Item);
    else
        ShowResult(*Item);
}

void TPlaceholderForm::ShowGeneral(const TTurbineInfo &Item)
{
    const QLocale locale;
    const QList<QPair<QString, QString>> rows = {
        {tr("名称"), Item.Name()},
        {tr("制造商"), Item.Manufacturer()},
        {tr("类型"), Item.CVType()},
        {tr("高度 [米]"), locale.toString(Item.HubHeight(), 'g', QLocale::FloatingPointShortest)},
        {tr("倍频程 风格"), Item.getSpectrumDescription()},
    };
    // clear() drops the cells and header items but keeps the row and column counts, so both are
    // set again here.
    FTable->clear();
    FTable->setColumnCount(1);
    FTable->setRowCount(static_cast<int>(rows.size()));
    FTable->horizontalHeader()->setVisible(false);
    FTable->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < rows.size(); ++r) {
        FTable->setVerticalHeaderItem(r, new QTableWidgetItem(rows[r].first));
        FTable->setItem(r, 0, new QTableWidgetItem(rows[r].second));
    }
}

void TPlaceholderForm::ShowResult(const TTurbineInfo &Item)
{
    // One row per mode for a product item, one row of totals for a measurement item.
    QStringList rowTitles;
    std::vector<const TWindSpeeds *> tables;
    if (const auto *product = dynamic_cast<const TTurbineProductInformation *>(&Item)) {
        int mode = 1;
        // Must loop by reference: the address of a member is kept beyond the loop step, and a copy
        // would be gone by then.
        for (const TModeInfo &info : product->ModeInformationList()) {
            rowTitles << QStringLiteral("Lw %1").arg(mode++);
            tables.push_back(&info.LwHubHeight);
        }
    } else if (const auto *measurement =
                   dynamic_cast<const TTurbineMeasurementInformation *>(&Item)) {
        rowTitles << QStringLiteral("Lw");
        tables.push_back(&measurement->Lw);
    }
    FTable->clear();
    // Speed v stands in column v - 1, so 8 m/s is column 7. An item of neither kind leaves the
    // headings with no rows.
    FTable->setColumnCount(TWindSpeeds::Last);
    FTable->setRowCount(static_cast<int>(tables.size()));
    FTable->verticalHeader()->setVisible(true);
    for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v)
        FTable->setHorizontalHeaderItem(v - 1, new QTableWidgetItem(QString::number(v)));
    for (int r = 0; r < static_cast<int>(tables.size()); ++r) {
        FTable->setVerticalHeaderItem(r, new QTableWidgetItem(rowTitles[r]));
        for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v) {
            auto *cell = new QTableWidgetItem(LevelText((*tables[static_cast<std::size_t>(r)])[v]));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            FTable->setItem(r, v - 1, cell);
        }
    }
    FTable->resizeColumnsToContents();
}

// Empties the table only. FItem stays, so ViewText still answers for the last item.
void TPlaceholderForm::CleanForm()
{
    if (FTable) {
        FTable->clear();
        FTable->setRowCount(0);
    }
}

QImage TPlaceholderForm::GraphImage()
{
    // A QPainter cannot draw on an image without pixels, so a widget with no area gives a picture
    // of 1 by 1.
    const QSize size = this->size().isEmpty() ? QSize(1, 1) : this->size();
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    render(&painter);
    return image;
}

QString TPlaceholderForm::ViewText()
{
    // The cast of a null pointer gives null, so a page without an item answers like one with a
    // product item.
    if (dynamic_cast<const TTurbineMeasurementInformation *>(FItem))
        return tr("总 [dB(A)]");
    return QStringLiteral("Lw");
}
