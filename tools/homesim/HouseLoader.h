#pragma once
// Builds a House from its JSON description (the demo home ships as
// demo-home.json). Every text is checked against its wire field, every id
// against its range; the first problem is reported and nothing is loaded.
#include "House.h"

#include <QByteArray>
#include <QString>

namespace homesim {

struct LoadResult {
    bool ok = false;
    QString error; // "<where>: <what>" when not ok
};

LoadResult loadHouse(const QByteArray &json, House &house);

} // namespace homesim
