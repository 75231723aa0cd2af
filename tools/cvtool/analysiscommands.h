#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The analysis commands of cvtool: the bin analysis of one measurement item and the declared
// values over several, as JSON on standard output. They fail with TExchangeCommandError (see
// exchangecommands.h), as the exchange commands do.

/// analyse FILE --item N [--axis vs|vh]: the JSON text of the item's bin analysis. Without
/// --axis the axis the item keeps (V_H when it keeps none).
QByteArray AnalyseCommand(const QString &catalogue, const std::optional<QString> &item,
                          const std::optional<QString> &axis);

/// declare FILE --items N,M,... [--sigma-r DB] [--axis vs|vh] [--add-to OUT]: the JSON text of
/// the declared values; with --add-to the product item that holds them is appended to the
/// catalogue OUT (a new catalogue when OUT does not exist), written atomically.
QByteArray DeclareCommand(const QString &catalogue, const std::optional<QString> &items,
                          const std::optional<QString> &sigmaR, const std::optional<QString> &axis,
                          const std::optional<QString> &addTo);
