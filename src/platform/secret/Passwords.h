#pragma once
// The process-wide password protection, for the settings accessors that take
// a PasswordProtector:
//   AppSettings().setLogPass(home::passwordProtector(), password);
// Its key is kept in the user's secret store when one is running, else in
// the owner-only file <generic config location>/ZEMRA/password.key.
#include "settings/PasswordProtector.h"

namespace home {

const PasswordProtector &passwordProtector();

} // namespace home
