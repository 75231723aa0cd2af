#pragma once

#include <QString>

#include <cstdint>

/// Fails with TCatalogueError, naming the file, when fileName exists but is not a regular file (or
/// a link to one) of at most maxBytes bytes. Run before the file is opened: opening a FIFO waits
/// for a writer, and a device such as /dev/zero never ends. A missing file passes, so that the
/// open reports it in its usual words.
void CheckRegularFile(const QString &fileName, std::int64_t maxBytes);
