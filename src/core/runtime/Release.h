#pragma once
// The release of the client as the user sees it: on the sign-in window, in
// the system settings and from `zemra --version`. Not translated.

namespace home::release {

inline constexpr char kVersion[] = "V2.3";
inline constexpr char kDate[] = "2014-06-27";

} // namespace home::release
