#pragma once

#include <QString>
#include <QVarLengthArray>

// One image effect of the light surface: an enable switch, a direction tag, and
// single-precision parameters that clamp to their range and ignore a write of the value
// they already hold.
class Effect {
public:
    struct Parameter {
        QString name;
        float min;
        float max;
        float value;
    };

    Effect(QString name, std::initializer_list<Parameter> parameters);

    const QString &name() const { return m_name; }

    float get(int index) const { return m_parameters[index].value; }
    // Stores value clamped to the range. Returns true when the stored value changed.
    bool set(int index, float value);
    float get(const QString &name) const;
    bool set(const QString &name, float value);
    int parameterCount() const { return int(m_parameters.size()); }
    const Parameter &parameter(int index) const { return m_parameters[index]; }

    bool Enabled = false;
    int Tag = 0; // direction of the animated parameter: 0 rising, 1 falling

private:
    int indexOf(const QString &name) const;

    QString m_name;
    QVarLengthArray<Parameter, 4> m_parameters;
};
