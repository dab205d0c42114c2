#pragma once

#include "LightCatalogue.h"

#include <cstring>

// The place in the cycle of the light mode with that English name, -1 for none: a test that
// reaches a mode by its name still reaches it when a mode is added before it.
inline int modeNamed(const char *name)
{
    for (int i = 0; i < lumiko::LightModeCount; ++i) {
        if (std::strcmp(lumiko::LightModes[std::size_t(i)].name, name) == 0)
            return i;
    }
    return -1;
}
