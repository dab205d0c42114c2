#pragma once

#include <QString>

// The desktop portal's object, which every portal interface is on.
namespace lumiko::portal {

inline QString service()
{
    return QStringLiteral("org.freedesktop.portal.Desktop");
}

inline QString path()
{
    return QStringLiteral("/org/freedesktop/portal/desktop");
}

} // namespace lumiko::portal
