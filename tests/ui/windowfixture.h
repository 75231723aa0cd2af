#pragma once

// A main window on a catalogue of the test's own, driven through its widgets: the inputs a user
// gives (wheel, typing, tab clicks), the fixture that starts the window, and reading the saved
// file back.
#include "boxanswerer.h"
#include "catalogueform.h"
#include "quorcombobox.h"
#include "quorgrid.h"
#include "recalculate.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"
#include "windowsession.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace WindowTests {

using TMeasureItem = TTurbineMeasurementInformation;
using TProductItem = TTurbineProductInformation;

inline const char *const SampleFile = CORVANE_SOURCE_DIR "/examples/sample.cv";

/// One notch of the wheel (Steps > 0 turns it away from the user) with the pointer over Target.
inline void Wheel(QWidget *Target, int Steps)
{
    const QPointF centre = QRectF(Target->rect()).center();
    QWheelEvent event(centre, Target->mapToGlobal(centre), QPoint(), QPoint(0, 120 * Steps),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Target, &event);
    QCoreApplication::processEvents();
}

/// Replaces the text of an edit as a user does, and leaves it with Tab.
inline void Retype(QLineEdit *Edit, const QString &Text)
{
    Edit->setFocus();
    QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Edit, Text);
    QTest::keyClick(Edit, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

/// Types Text into a cell: the first key opens the cell editor; Enter closes it when Commit.
inline void TypeInto(TQuorGrid *Grid, int ACol, int ARow, const QString &Text, bool Commit = true)
{
    Grid->setFocus();
    Grid->SetCurrentCell(ACol, ARow);
    for (QChar ch : Text)
        QTest::keyClicks(QApplication::focusWidget(), QString(ch));
    if (Commit)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
}

/// Selects a data cell with the mouse.
inline void ClickCell(TQuorGrid *Grid, int ACol, int ARow)
{
    const QRect rect =
        Grid->visualRect(Grid->model()->index(ARow - Grid->FixedRows(), ACol - Grid->FixedCols()));
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, rect.center());
}

/// Picks entry Index of a drop-down list with the keys: Down opens the list, the arrow keys move
/// to the entry and Enter picks it.
inline void Pick(TQuorComboBox *Box, int Index)
{
    Box->setFocus();
    QTest::keyClick(Box, Qt::Key_Down);
    QAbstractItemView *view = Box->view();
    QTRY_VERIFY(view->isVisible());
    while (view->currentIndex().row() < Index)
        QTest::keyClick(view, Qt::Key_Down);
    while (view->currentIndex().row() > Index)
        QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    // The offscreen platform leaves giving a shown window back its focus to the program.
    if (Box->window()->isVisible()) {
        Box->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Box->window()));
    }
}

inline std::unique_ptr<TTurbineDatabase> ReadBack(const QString &Path)
{
    auto database = std::make_unique<TTurbineDatabase>();
    database->LoadFromFile(Path);
    return database;
}

inline TTurbineInfo *ItemNamed(const TTurbineDatabase &Database, const QString &Name)
{
    for (int i = 0; i < Database.Count(); ++i)
        if (Database.GetItems(i)->Name() == Name)
            return Database.GetItems(i);
    return nullptr;
}

/// An octave measurement item with three empty measured and background points.
inline std::unique_ptr<TMeasureItem> EmptyPointsItem()
{
    auto item = std::make_unique<TMeasureItem>(9);
    item->SetName(QStringLiteral("空的测量"));
    item->SetHubHeight(80);
    item->DeltaLList[0].Distance = 100;
    for (int k = 0; k < 3; ++k) {
        item->MeasurementList.emplace_back(9);
        item->BackgroundList.emplace_back(9);
    }
    return item;
}

/// The window of type TForm (the main window or a test's subclass of it) on a catalogue in a
/// temporary folder, with the message boxes answered by FBoxes.
template <typename TForm> class TWindowFixture
{
protected:
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TBoxAnswerer> FBoxes;
    std::unique_ptr<TForm> FForm;
    QString FFile;

    /// Settings in the test's own folder and a fixed number format, for the whole test.
    static void UseTestEnvironment()
    {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    /// Before each test: a new folder and a new answerer of message boxes.
    void BeginTest()
    {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        FBoxes = std::make_unique<TBoxAnswerer>();
    }

    /// After each test: the window closes without a question, and no message box was an error,
    /// unexpected or left unanswered.
    void EndTest()
    {
        if (FForm) {
            MarkCatalogueSaved();
            FForm->close();
            FForm.reset();
        }
        QCOMPARE(FBoxes->Errors, QStringList());
        QCOMPARE(FBoxes->Unexpected, 0);
        QCOMPARE(FBoxes->Pending(), 0);
        FBoxes.reset();
    }

    /// The main window on a copy of the sample catalogue, of Size (the window's own default size
    /// when empty).
    void StartOnSample(QSize Size = {1100, 800})
    {
        FFile = FDir->filePath(QStringLiteral("sample.cv"));
        QVERIFY(QFile::copy(QString::fromUtf8(SampleFile), FFile));
        QFile::setPermissions(FFile, QFile::ReadOwner | QFile::WriteOwner);
        Show(Size);
    }

    /// The main window on a catalogue holding Item alone.
    void StartWith(std::unique_ptr<TTurbineInfo> Item)
    {
        FFile = FDir->filePath(QStringLiteral("items.cv"));
        {
            TTurbineDatabase database;
            RecalculateItem(*Item);
            database.Add(std::move(Item));
            database.SaveToFile(FFile);
        }
        Show();
    }

    void Show(QSize Size = {1100, 800})
    {
        FForm = std::make_unique<TForm>(FDir->path(), FFile);
        if (!Size.isEmpty())
            FForm->resize(Size);
        FForm->show();
        FForm->activateWindow();
        if (!QTest::qWaitForWindowActive(FForm.get()))
            qWarning("the main window did not become active");
        QVERIFY(StartLoaded(*FForm));
    }

    /// Makes the item with this name current as a click on its row does.
    TTurbineInfo *Select(const QString &Name)
    {
        QTableView *list = FForm->ItemList();
        for (int r = 1; r <= ListLines(*FForm); ++r)
            if (ListCell(*FForm, r, 0) == Name) {
                const QRect rect = list->visualRect(list->model()->index(r - 1, 0));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
                QCoreApplication::processEvents();
                return CurrentItem();
            }
        return nullptr;
    }

    /// The page on tab Tab, made the open one.
    template <typename T> T *Page(int Tab)
    {
        FForm->TabPage()->setCurrentIndex(Tab);
        return dynamic_cast<T *>(FForm->ShownPages().at(static_cast<std::size_t>(Tab)));
    }
};

} // namespace WindowTests
