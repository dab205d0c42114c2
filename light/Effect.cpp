#include "Effect.h"

#include <algorithm>
#include <cmath>

namespace lumiko {

Effect::Effect(EffectId id, const EffectDescription &entry) : m_id(id), m_entry(&entry)
{
    for (int i = 0; i < entry.parameterCount; ++i)
        m_values[std::size_t(i)] = entry.parameters[std::size_t(i)].initial;
}

bool Effect::setValue(int index, float value)
{
    const ParameterDescription &p = parameter(index);
    // NaN has no nearest bound: it is ignored rather than let into a shader.
    if (std::isnan(value))
        return false;
    const float clamped = std::clamp(value, p.min, p.max);
    float &stored = m_values[std::size_t(index)];
    if (clamped == stored)
        return false;
    stored = clamped;
    return true;
}

} // namespace lumiko
