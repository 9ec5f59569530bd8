#pragma once
// Turns a remembered password into the text kept in the settings file and back.
// The settings layer only knows this interface; the platform layer supplies
// the real protection (see platform/secret/SecretBox.h).
#include <QString>

namespace home {

class PasswordProtector
{
public:
    virtual ~PasswordProtector() = default;

    // The stored form of `plain`. Never returns the plain text itself; an empty
    // password stays empty.
    virtual QString protect(const QString &plain) const = 0;

    // The password behind a stored value. Values written by older versions in
    // plain text come back unchanged; a protected value that cannot be opened
    // (tampered, other key) comes back empty.
    virtual QString reveal(const QString &stored) const = 0;
};

} // namespace home
