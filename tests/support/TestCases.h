#pragma once
// Table-driven tests: a case struct with a `name` prints as that name in
// failure messages, and CaseName gives it to INSTANTIATE_TEST_SUITE_P as the
// ctest name. Each test namespace says `using testcases::PrintTo;` so that
// gtest finds it for the namespace's own case structs.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace testcases {

template<typename Case>
    requires requires(const Case &c) { std::string(c.name); }
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

struct CaseName
{
    template<class Param>
    std::string operator()(const ::testing::TestParamInfo<Param> &info) const
    {
        return info.param.name;
    }
};

} // namespace testcases
