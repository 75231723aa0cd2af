#pragma once

// The state of the test's main window, reached through its session: the tests that drive one
// window through its widgets read what it holds here.
#include "catalogueform.h"
#include "cataloguesession.h"
#include "turbinedatabase.h"

#include <QApplication>
#include <QtGlobal>

/// The one main window the test has open, or none. Two open windows would make the answer
/// ambiguous, so they stop the test.
inline TFCatalogueForm *FindOpenWindow()
{
    TFCatalogueForm *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<TFCatalogueForm *>(widget)) {
            if (found)
                qFatal("more than one main window is open");
            found = form;
        }
    return found;
}

inline TFCatalogueForm &OpenWindow()
{
    TFCatalogueForm *form = FindOpenWindow();
    if (!form)
        qFatal("no main window is open");
    return *form;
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
    if (TFCatalogueForm *form = FindOpenWindow())
        form->Session().History().SetSaved();
}
