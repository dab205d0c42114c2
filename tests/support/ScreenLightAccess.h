#pragma once

#include "ScreenLightController.h"

namespace lumiko {

// Sets the screen light from outside its handlers, for the effects' pictures and benchmarks:
// colours and effects at values no light mode would give them at that moment. As it goes out
// of scope, what changed is published as after a handler.
class ScreenLightAccess {
public:
    explicit ScreenLightAccess(ScreenLightController &controller) : m_controller(controller) {}
    ~ScreenLightAccess() { m_controller.publish(); }
    ScreenLightAccess(const ScreenLightAccess &) = delete;
    ScreenLightAccess &operator=(const ScreenLightAccess &) = delete;

    // The surface's gradient, top to bottom, and the window's fill.
    void setColours(QRgb top, QRgb bottom, QRgb fill)
    {
        ScreenLight &light = m_controller.m_light;
        light.m_top = top;
        light.m_bottom = bottom;
        light.m_fill = fill;
    }
    LightEffects &effects() { return m_controller.m_light.m_effects; }
    const ScreenLight &light() const { return m_controller.m_light; }

private:
    ScreenLightController &m_controller;
};

} // namespace lumiko
