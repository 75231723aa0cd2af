#pragma once

#include "turbineinfo.h"

class QWidget;

/// Before a smaller number of modes drops the modes from NewCount on: when one of them holds an
/// entered level or power, asks whether their data may go ("模式 3 的数据将被删除。要继续吗?",
/// No by default). True when nothing entered would be lost or the user agreed.
bool AskDiscardModes(QWidget *Parent, const TModeInformationList &Modes, int NewCount);

/// The same for the LAeq samples of the directivity page ("点 3 的数据将被删除。要继续吗?").
bool AskDiscardPoints(QWidget *Parent, const TDeltaLList &Samples, int NewCount);
