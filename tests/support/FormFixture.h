#pragma once

#include "FakePlatform.h"
#include "TForm1.h"

namespace lumiko {

// The window's logic object on a fake platform, created as the program creates it.
struct FormFixture {
    explicit FormFixture(bool flash = true, const QString &lang = QStringLiteral("en"),
                         std::uint32_t seed = 1)
        : form(fake.make(flash, lang, seed))
    {
        form.FormCreate();
    }

    // Torch commands sent so far, as "on@ms" / "off@ms".
    QStringList commands() const
    {
        QStringList out;
        for (const FakeTorch::Command &c : fake.torch->commands)
            out << QStringLiteral("%1@%2").arg(c.mode == TorchMode::On ? "on" : "off").arg(c.atMs);
        return out;
    }

    void clickKnobTo(int position)
    {
        while (form.blink().KnobPosition() != position)
            form.CMigClick();
    }

    void clickModeTo(int mode)
    {
        while (form.light().LightMode() != mode)
            form.CScreenClick();
    }

    FakePlatform fake;
    TForm1 form;
};

} // namespace lumiko
