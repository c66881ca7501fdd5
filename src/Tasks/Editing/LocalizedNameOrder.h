// Names in the order a person expects: Brazilian Portuguese collation, letter case ignored,
// and runs of digits compared by their value ("tag 2" before "tag 10").
#pragma once

#include <QStringList>

namespace LocalizedNameOrder {

// Sorted stably, so that names that compare equal keep their order.
QStringList sorted(QStringList names);

} // namespace LocalizedNameOrder
