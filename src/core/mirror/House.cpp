/*
 * Sets up the QObject behind the signals; the tables start default-constructed.
 */
#include "mirror/House.h"

namespace home {

House::House(QObject *parent)
    : QObject(parent)
{
}

House::~House() = default;

} // namespace home
