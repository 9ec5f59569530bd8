#pragma once
// The alarm record browser for winshot: records of the demo house over
// several days, one of them selected with its snapshots, the last of which
// never arrived ("No picture").
#include "WindowCatalog.h"

namespace winshot {

// "alarmsearch" (records, one selected with its snapshots) and
// "alarmsearch-empty" (just opened, no records yet).
const QList<WindowEntry> &recordShots();

} // namespace winshot
