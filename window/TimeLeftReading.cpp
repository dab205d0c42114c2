/*
 * Swaps the controller the readings come from, signalling only a real change.
 */
#include "TimeLeftReading.h"

namespace lumiko {

void TimeLeftReading::setAutoOff(AutoOffController *autoOff)
{
    if (m_autoOff == autoOff)
        return;
    m_autoOff = autoOff;
    Q_EMIT autoOffChanged();
}

} // namespace lumiko
