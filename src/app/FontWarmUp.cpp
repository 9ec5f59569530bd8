#include "FontWarmUp.h"

#ifdef HOME_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace home {

FontWarmUp::FontWarmUp()
{
#ifdef HOME_HAVE_FONTCONFIG
    // The configuration read here becomes the process's current one, which
    // the toolkit's font database then finds ready. Two readers running at
    // the same time would each read it in full, hence wait() before any font
    // is touched.
    m_reader = std::thread([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (m_reader.joinable())
        m_reader.join();
}

} // namespace home
