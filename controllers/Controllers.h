#pragma once

#include "AutoOffController.h"
#include "LaunchRequest.h"
#include "MenuController.h"
#include "Platform.h"
#include "ScreenLightController.h"
#include "TorchController.h"
#include "Translation.h"

namespace lumiko {

// What the window's layout talks to, over the services they work through: the interface
// language, then the torch, the screen light, the menu and the auto-off time. Where one follows
// another, the link is made here. The display's services are the window's, not these.
class Controllers {
public:
    explicit Controllers(ControllerServices services);
    Controllers(const Controllers &) = delete;
    Controllers &operator=(const Controllers &) = delete;

    // What a launch asks for, this program's own or a later one's handed over to it: the
    // level and the auto-off time for this run (not kept: the menu's choices are), then the
    // torch lit.
    void takeLaunch(const LaunchRequest &request);

    TorchController &torch() { return m_torch; }
    ScreenLightController &light() { return m_light; }
    MenuController &menu() { return m_menu; }
    AutoOffController &autoOff() { return m_autoOff; }
    const TorchController &torch() const { return m_torch; }
    const ScreenLightController &light() const { return m_light; }
    const MenuController &menu() const { return m_menu; }
    const AutoOffController &autoOff() const { return m_autoOff; }
    // The language the interface's texts are in, for as long as these live.
    const QString &language() const { return m_translation.language(); }

private:
    // First made, last gone: the controllers below work through them.
    ControllerServices m_services;
    Translation m_translation;
    TorchController m_torch;
    ScreenLightController m_light;
    MenuController m_menu;
    AutoOffController m_autoOff;
};

} // namespace lumiko
