// The editor pages in English: the texts the pages measure, put together or read back.
#include "boxanswerer.h"

#include "catalogueform.h"
#include "generalform.h"
#include "language.h"
#include "programlanguage.h"
#include "quorchart.h"
#include "quorcombobox.h"
#include "quorgrid.h"
#include "turbineinfo.h"
#include "windowsession.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

/// The chart's menu, opened as a right click opens it.
QMenu *ChartMenu(TQuorChart &Chart)
{
    const QPoint at = Chart.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Chart.mapToGlobal(at));
    QApplication::sendEvent(&Chart, &event);
    auto *menu = Chart.findChild<QMenu *>(QStringLiteral("ChartContextMenu"));
    if (menu)
        menu->close();
    return menu;
}

/// Whether Text fits in Width pixels of a grid's header in the header's font.
bool Fits(const QHeaderView *Header, const QString &Text, int Width, QString &Why)
{
    const int margin = Header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, Header);
    const int needed = Header->fontMetrics().horizontalAdvance(Text) + 2 * margin;
    Why = QStringLiteral("\"%1\" needs %2 px, has %3").arg(Text).arg(needed).arg(Width);
    return needed <= Width;
}

/// Picks entry Index of a drop-down as the user's choice does.
void Choose(TQuorComboBox *Box, int Index)
{
    Box->setCurrentIndex(Index);
    emit Box->activated(Index);
}

TGeneralForm *GeneralPage(const TCatalogueForm &Form)
{
    return dynamic_cast<TGeneralForm *>(Form.ShownPages().front());
}

} // namespace

class TestEnglishPages : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TBoxAnswerer> FBoxes;

    std::unique_ptr<TCatalogueForm> Show()
    {
        auto form = std::make_unique<TCatalogueForm>(FDir->path());
        form->resize(800, 646);
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("the main window did not become active");
        return form;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(InstallLanguage(TLanguage::English));
    }

    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        FBoxes = std::make_unique<TBoxAnswerer>();
    }

    void cleanup()
    {
        MarkCatalogueSaved();
        QCOMPARE(FBoxes->Errors, QStringList());
        QCOMPARE(FBoxes->Unexpected, 0);
        FBoxes.reset();
    }

    void everyGridTitleFitsItsColumn_data() { AddNewItemKindRows(); }

    // The title column and the wind speed's column are sized for their texts; in English the
    // texts are longer than the Chinese ones the sizes were first chosen for.
    void everyGridTitleFitsItsColumn()
    {
        QFETCH(int, kind);
        auto form = Show();
        AddNewItem(*form, kind);
        // Six modes give the longest mode titles.
        if (kind < 2)
            Choose(GeneralPage(*form)->cmbNrOfModes(), 5);
        QString why;
        int grids = 0;
        for (int tab = 0; tab < form->TabPage()->count(); ++tab) {
            form->TabPage()->setCurrentIndex(tab);
            QApplication::processEvents();
            for (TQuorGrid *grid : form->PageOf(tab)->findChildren<TQuorGrid *>()) {
                ++grids;
                const int title = grid->ColWidth(0);
                for (int r = 1; r < grid->RowCount(); ++r)
                    QVERIFY2(Fits(grid->verticalHeader(), grid->Cells(0, r), title, why),
                             qPrintable(why));
                if (grid->FixedCols() > 0 && grid->FixedRows() > 0)
                    QVERIFY2(Fits(grid->horizontalHeader(), grid->Cells(0, 0), title, why),
                             qPrintable(why));
                // The wind speed's column of the measured and the background points.
                if (grid->Cells(1, 0).startsWith(QLatin1String("V10")))
                    QVERIFY2(
                        Fits(grid->horizontalHeader(), grid->Cells(1, 0), grid->ColWidth(1), why),
                        qPrintable(why));
            }
        }
        QCOMPARE(grids, kind < 2 ? 4 : 8);
    }

    // The entries of the drop-downs are read by their index, never by the text they show.
    void dropDownsInEnglishChangeTheItem()
    {
        auto form = Show();
        // The drop-down of the tab shown: the measurement type, the background correction or the
        // product's wind speed.
        auto box = [&](int tab) {
            form->TabPage()->setCurrentIndex(tab);
            QApplication::processEvents();
            return form->PageOf(tab)->findChild<TQuorComboBox *>(QStringLiteral("ResultTypeBox"));
        };
        form->btnAddFullOctaveMeasurementClick();
        TQuorComboBox *type = box(1);
        QCOMPARE(type->itemText(0), QStringLiteral("A-weighted"));
        QCOMPARE(type->itemText(1), QStringLiteral("Linear"));
        Choose(type, 1);
        auto *item = dynamic_cast<TTurbineMeasurementInformation *>(CurrentItem());
        QVERIFY(item);
        QCOMPARE(item->ResultType(), mtLinear);
        auto *grid = form->PageOf(1)->findChild<TQuorGrid *>(QStringLiteral("ListGrid"));
        QCOMPARE(grid->Cells(grid->ColCount() - 1, 0), QStringLiteral("[dB]"));
        Choose(box(2), 2);
        QCOMPARE(item->BackgroundCorrectionType(), 2);

        form->btnAddFullOctaveClick();
        TQuorComboBox *speed = box(1);
        QCOMPARE(speed->itemText(1), QStringLiteral("V hub"));
        Choose(speed, 1);
        auto *product = dynamic_cast<TTurbineProductInformation *>(CurrentItem());
        QVERIFY(product);
        QCOMPARE(product->InputType(), 1);
        auto *lw = form->PageOf(1)->findChild<TQuorGrid *>(QStringLiteral("LwGrid"));
        QCOMPARE(lw->Cells(0, 0), QStringLiteral("V hub [m/s]"));
    }

    // The texts the General page puts together: the product's roughness label, the spectrum's
    // row title and the hints.
    void generalPageTextsInEnglish()
    {
        auto form = Show();
        form->btnAddOneThirdOctaveClick();
        TGeneralForm *page = GeneralPage(*form);
        QCOMPARE(page->lblRoughness()->text(), QStringLiteral("Reference roughness length [m]"));
        QCOMPARE(page->ReferenceGrid()->Cells(0, 0), QStringLiteral("Frequency [Hz]"));
        QCOMPARE(page->ReferenceGrid()->Cells(0, 1), QStringLiteral("Level [dB(A)]"));
        QCOMPARE(page->ReferenceGrid()->Cells(1, 0), QStringLiteral("25"));

        form->btnAddFullOctaveMeasurementClick();
        page = GeneralPage(*form);
        QCOMPARE(page->lblRoughness()->text(), QStringLiteral("Roughness length [m]"));
        QCOMPARE(page->ReferenceGrid()->Cells(0, 1), QStringLiteral("Level [dB(A)]"));
        QVERIFY(page->lblHints()->text().contains(
            QStringLiteral("R1 is 0: the results are sound pressure levels Lp, not sound power "
                           "levels Lw")));
    }

    // A paste past the last mode and the last wind speed: the question and the note on what was
    // left out.
    void pasteBeyondTheGridInEnglish()
    {
        auto form = Show();
        form->btnAddFullOctaveClick();
        form->TabPage()->setCurrentIndex(1);
        QApplication::processEvents();
        auto *lw = form->PageOf(1)->findChild<TQuorGrid *>(QStringLiteral("LwGrid"));
        lw->setFocus();
        lw->SetCurrentCell(24, 1);
        FBoxes->Answer(QMessageBox::Yes);
        FBoxes->Answer(QMessageBox::Ok);
        QStringList lines;
        for (int k = 0; k < 8; ++k)
            lines << QStringLiteral("90\t91\t92");
        QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
        QTest::keyClick(lw, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(FBoxes->Questions,
                 (QStringList{
                     QStringLiteral("The pasted data reach past the last mode. Add modes so that "
                                    "the item has 6 modes?\nWith “No” only the data of the "
                                    "existing modes are pasted.\nAn item has at most 6 modes; the "
                                    "rows past them are left out."),
                     QStringLiteral("Some of the pasted data were left out.\nRows of the pasted "
                                    "data with no cell to edit in the table: 7–8\nColumns of the "
                                    "pasted data with no cell to edit in the table: 3")}));
        QCOMPARE(CurrentItem()->NrOfModes(), 6);
    }

    // The file type is told apart by its place in the list, so the English names work alike.
    void chartSavesAsTheChosenTypeInEnglish()
    {
        TQuorChart chart;
        chart.resize(400, 240);
        chart.AddLineSeries(QStringLiteral("Mode 1"), Qt::red)->AddXY(5, 95);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QMenu *menu = ChartMenu(chart);
        QVERIFY(menu);
        QStringList commands;
        for (QAction *action : menu->actions())
            commands << action->text();
        QCOMPARE(commands,
                 (QStringList{QStringLiteral("Copy chart"), QStringLiteral("Save chart…")}));

        QTemporaryDir dir;
        QString proposed;
        QStringList filters;
        WhenModal(QStringLiteral("ChartFileDialog"), [&](QWidget *window) {
            auto *dialog = static_cast<QFileDialog *>(window);
            filters = dialog->nameFilters();
            proposed = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            // The type is chosen in the dialog's list of types, as the user chooses it.
            auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            types->setCurrentIndex(1);
            emit types->activated(1);
            emit types->textActivated(types->itemText(1));
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(dir.filePath(QStringLiteral("drawing")));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        menu->findChild<QAction *>(QStringLiteral("actSaveChart"))->trigger();
        QCOMPARE(filters, (QStringList{QStringLiteral("PNG image (*.png)"),
                                       QStringLiteral("SVG drawing (*.svg)")}));
        QCOMPARE(proposed, QStringLiteral("chart.png"));
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("drawing.svg"))));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("drawing.png"))));

        // A PNG asks for its size; the fields are named by their labels without the accelerator.
        QStringList sizeNames;
        WhenModal(QStringLiteral("ChartFileDialog"), [&](QWidget *window) {
            auto *dialog = static_cast<QFileDialog *>(window);
            dialog->selectNameFilter(QStringLiteral("PNG image (*.png)"));
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(dir.filePath(QStringLiteral("picture")));
            WhenModal(QStringLiteral("ChartSizeDialog"), [&](QWidget *sizeDialog) {
                for (auto *spin : sizeDialog->findChildren<QSpinBox *>())
                    sizeNames << spin->accessibleName() + QLatin1Char('|') + spin->suffix();
                sizeDialog->findChild<QSpinBox *>(QStringLiteral("spnWidth"))->setValue(300);
                static_cast<QDialog *>(sizeDialog)->accept();
            });
            QMetaObject::invokeMethod(dialog, "accept");
        });
        menu->findChild<QAction *>(QStringLiteral("actSaveChart"))->trigger();
        QCOMPARE(sizeNames,
                 (QStringList{QStringLiteral("Width| px"), QStringLiteral("Height| px")}));
        QCOMPARE(QImage(dir.filePath(QStringLiteral("picture.png"))).size(), QSize(300, 240));
    }
};

QTEST_MAIN(TestEnglishPages)
#include "tst_englishpages.moc"
