#pragma once
// Reads the system's font configuration on a second thread while the rest of
// the start-up runs. Reading it (dozens of files under /etc/fonts) takes
// several milliseconds, and the first text measured waits for it; made at the
// very start and waited for before the first font is used, the reading
// overlaps the loading of the application object instead of following it.
//
// Without fontconfig at build time this does nothing.
#include <thread>

namespace home {

class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Returns once the configuration is read; later calls return at once.
    void wait();

private:
    std::thread m_reader;
};

} // namespace home
