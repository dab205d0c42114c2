#include "Effect.h"

#include <algorithm>

Effect::Effect(QString name, std::initializer_list<Parameter> parameters)
    : m_name(std::move(name)), m_parameters(parameters)
{
}

bool Effect::set(int index, float value)
{
    Parameter &p = m_parameters[index];
    const float clamped = std::clamp(value, p.min, p.max);
    if (clamped == p.value)
        return false;
    p.value = clamped;
    return true;
}

int Effect::indexOf(const QString &name) const
{
    for (int i = 0; i < m_parameters.size(); ++i) {
        if (m_parameters[i].name == name)
            return i;
    }
    Q_ASSERT_X(false, "Effect", "unknown parameter");
    return 0;
}

float Effect::get(const QString &name) const
{
    return get(indexOf(name));
}

bool Effect::set(const QString &name, float value)
{
    return set(indexOf(name), value);
}
