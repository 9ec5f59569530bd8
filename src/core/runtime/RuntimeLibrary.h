#pragma once
// A shared library opened when first needed instead of with the program, its
// functions resolved one by one into a table of typed pointers. Kept loaded
// for the rest of the run. What is missing is said once, as a warning that
// starts with the library's area ("video", "secrets").
#include <QLibrary>

namespace home {

class RuntimeLibrary
{
public:
    explicit RuntimeLibrary(const char *area) : m_area(area) {}

    // Opens "lib<name>.so.<majorVersion>": the version of the headers built
    // against, since the table's types are those headers' types.
    bool open(const char *name, int majorVersion);

    // Resolves `name` into `function`; false when it is missing.
    template <typename Function>
    bool resolve(const char *name, Function &function)
    {
        function = reinterpret_cast<Function>(m_library.resolve(name));
        if (!function)
            warnMissing(name);
        return function != nullptr;
    }

private:
    void warnMissing(const char *name) const;

    QLibrary m_library;
    const char *m_area;
};

} // namespace home
