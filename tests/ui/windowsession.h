#pragma once

// The state of the test's main window, reached through its session: the tests that drive one
// window through its widgets read what it holds here.
#include "catalogueform.h"
#include "cataloguesession.h"
#include "turbinedatabase.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QtGlobal>

#include <functional>

/// The one main window the test has open, or none. Two open windows would make the answer
/// ambiguous, so they stop the test.
inline TCatalogueForm *FindOpenWindow()
{
    TCatalogueForm *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<TCatalogueForm *>(widget)) {
            if (found)
                qFatal("more than one main window is open");
            found = form;
        }
    return found;
}

inline TCatalogueForm &OpenWindow()
{
    TCatalogueForm *form = FindOpenWindow();
    if (!form)
        qFatal("no main window is open");
    return *form;
}

/// Waits until Form has read the catalogue it started on and shows it; false when it did not
/// within the time a slow machine needs.
inline bool StartLoaded(const TCatalogueForm &Form)
{
    return QTest::qWaitFor([&Form] { return !Form.Loading(); }, 30000);
}

inline TCatalogueSession &OpenSession()
{
    return OpenWindow().Session();
}

/// The item the window shows, or none.
inline TTurbineInfo *CurrentItem()
{
    return OpenSession().Current();
}

/// Changes the current item by Edit through the session, as one step, the way a page does;
/// Results says whether the edit derives the results again.
inline bool EditCurrent(const std::function<void(TTurbineInfo &)> &Edit, bool Results = true)
{
    TItemAspects what = TItemAspect::iaListColumns | TItemAspect::iaData;
    if (Results)
        what |= TItemAspect::iaResults;
    return OpenSession().EditItem(OpenSession().Current(), QStringLiteral("test"), Edit, what);
}

inline TTurbineDatabase *OpenCatalogue()
{
    return &OpenSession().Catalogue();
}

inline bool CatalogueModified()
{
    return OpenSession().Modified();
}

/// Takes the open window's catalogue as saved, so that the next check sees only what follows.
inline void MarkCatalogueSaved()
{
    if (TCatalogueForm *form = FindOpenWindow())
        form->Session().History().SetSaved();
}

/// A cell of the window's item list as it shows, counted in the list's lines: line 0 is the
/// header, the items start at line 1.
inline QString ListCell(const TCatalogueForm &Form, int Line, int Column)
{
    const QAbstractItemModel *model = Form.ItemList()->model();
    if (Line == 0)
        return model->headerData(Column, Qt::Horizontal).toString();
    return model->index(Line - 1, Column).data().toString();
}

/// The number of item lines the list shows.
inline int ListLines(const TCatalogueForm &Form)
{
    return Form.ItemList()->model()->rowCount();
}

/// The list line of the current item (1 for the first), or 0.
inline int CurrentListLine()
{
    return OpenWindow().CurrentRow() + 1;
}

/// The four kinds of new item, as the test's data column "kind" (0 to 3, in the order of the
/// rows it adds): products and measurements, each in octave and one-third octave bands.
inline void AddNewItemKindRows()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("product, octave") << 0;
    QTest::newRow("product, one-third octave") << 1;
    QTest::newRow("measurement, octave") << 2;
    QTest::newRow("measurement, one-third octave") << 3;
}

/// Adds a new item of kind Kind (see AddNewItemKindRows) as the window's add commands do.
inline void AddNewItem(TCatalogueForm &Form, int Kind)
{
    void (TCatalogueForm::*const add[])() = {&TCatalogueForm::btnAddFullOctaveClick,
                                             &TCatalogueForm::btnAddOneThirdOctaveClick,
                                             &TCatalogueForm::btnAddFullOctaveMeasurementClick,
                                             &TCatalogueForm::btnAddOneThirdOctaveMeasurementClick};
    (Form.*add[Kind])();
}
