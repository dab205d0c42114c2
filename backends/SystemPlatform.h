#pragma once

#include "Platform.h"

namespace lumiko {

// The real services of this machine. Needs a QGuiApplication.
Platform makeSystemPlatform();

} // namespace lumiko
