#pragma once
// The per-user value "type": not 0 when the home server runs on this same
// computer. Read only; this program never writes it.
//
// Windows: the registry value "type" under HKEY_CURRENT_USER\Software\ZEMRA.
// Elsewhere: the key "type" of the per-user file
//   <generic config location>/ZEMRA/zemra.ini   (e.g. ~/.config/ZEMRA/zemra.ini)
// in its [General] section. Missing store or key, or a value that is not a
// number: 0.
#include <QString>

namespace home {

class LocalServerFlag
{
public:
    static int read();

    // The non-Windows per-user file; also what read() uses there.
    static QString iniPath();
    static int readFrom(const QString &iniPath);
};

} // namespace home
