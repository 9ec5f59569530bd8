#pragma once
// The folder the program works in. Every relative path of the program
// ("./set.txt", "./skin/...", "./alarm/", "./clientalarm/") is relative to it.
//
// A program folder the user can write to (a build, a copy on a panel) is the
// working folder itself. An installed program folder is read-only
// (/opt/zemra): the program then works in a per-user folder that reaches the
// program folder's data through symbolic links, so the settings file and the
// alarm pictures land in the user's own folder and every relative path still
// resolves.
#include <QString>

namespace home {

class WorkingFolder
{
public:
    // What the program writes there; never linked from the program folder.
    static bool isOwnData(const QString &entryName);

    // True when a file can be created and removed in `folder` (a real probe:
    // permission bits alone say nothing about read-only mounts or root).
    static bool isWritable(const QString &folder);

    // Makes `userFolder` (created when missing) mirror `programFolder`: one
    // symbolic link per entry of the program folder that is not the program's
    // own data. A link that points elsewhere (an older installation) is
    // replaced; a real file or folder of the user is left alone. False when
    // the folder cannot be created.
    static bool mirrorProgramFolder(const QString &programFolder, const QString &userFolder);

    // The folder to work in: `programFolder` when it is writable, otherwise
    // `userFolder` mirrored as above, and `programFolder` again when even that
    // fails (the program then runs without keeping settings).
    static QString choose(const QString &programFolder, const QString &userFolder);
};

} // namespace home
