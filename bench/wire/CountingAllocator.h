#pragma once
// Counts every heap allocation of the process (global operator new replaced in
// this binary), so a benchmark can show how many allocations a loop made.
#include <cstdint>

namespace bench {
std::uint64_t allocationCount();
}
