#pragma once

#include <QIcon>

/// The pictures of the main window's toolbar, drawn by the program itself.
enum class TToolIcon
{
    tiNew,
    tiOpen,
    tiSave,
    tiPrint,
    tiAddProduct,
    tiAddMeasurement,
    tiRemove,
    tiCopy
};

QIcon ToolIcon(TToolIcon Kind);

/// The application's icon (a turbine sending out sound waves) in all its sizes.
QIcon ApplicationIcon();
