#pragma once

#include "AutoOffController.h"
#include "MenuController.h"
#include "ScreenLightController.h"
#include "TorchController.h"

#include <QtQml/qqml.h>

// The controllers as the layout names them. They know nothing of QML: the window registers
// them, so the controllers build and are tested without the QML engine.
namespace lumiko {

struct TorchControllerType {
    Q_GADGET
    QML_FOREIGN(lumiko::TorchController)
    QML_NAMED_ELEMENT(TorchController)
    QML_UNCREATABLE("The torch is created by the program")
};

struct ScreenLightControllerType {
    Q_GADGET
    QML_FOREIGN(lumiko::ScreenLightController)
    QML_NAMED_ELEMENT(ScreenLightController)
    QML_UNCREATABLE("The screen light is created by the program")
};

struct MenuControllerType {
    Q_GADGET
    QML_FOREIGN(lumiko::MenuController)
    QML_NAMED_ELEMENT(MenuController)
    QML_UNCREATABLE("The menu is created by the program")
};

struct AutoOffControllerType {
    Q_GADGET
    QML_FOREIGN(lumiko::AutoOffController)
    QML_NAMED_ELEMENT(AutoOffController)
    QML_UNCREATABLE("The auto-off time is created by the program")
};

} // namespace lumiko
