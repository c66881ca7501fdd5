// Keeps a routines document that did not read whole, so that writing its readable part back
// loses nothing: the stored bytes go beside the suite's file, owner-only, as
// "<suite file>.<key>.damaged-<UTC time>", and the log says once what was kept and where. An
// in-memory suite has no folder to keep it in; the log still says what was left out.
#pragma once

#include "Platform/Defaults/UserDefaults.h"

#include <QByteArray>
#include <QString>

namespace DamagedRoutineDocument {

// True when the document was kept (or there is no file to keep it beside); false when its
// copy could not be written, and then the caller must not write over the stored document.
bool setAside(const Platform::UserDefaults& defaults, const QString& key,
              const QByteArray& document, const QString& problem);

} // namespace DamagedRoutineDocument
