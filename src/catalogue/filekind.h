#pragma once

#include <QString>

/// What a file that is clearly no catalogue is, from its first bytes: "a PNG image", "a text
/// file", "empty" and the like, in the installed language (context "FileKind"). Empty when the
/// file cannot be read, is no regular file (a FIFO, a device) or may be a catalogue; it never
/// waits for a FIFO's writer. Meant for a file that failed to load, so that the message can say
/// what it is instead of what the reader stumbled over.
QString ForeignFileKind(const QString &fileName);

/// The message for a file that ForeignFileKind recognised: "This file is not a wind-turbine
/// catalogue: it looks like a PNG image." Empty when it is not recognised.
QString ForeignFileMessage(const QString &fileName);
