#pragma once

#include "FakePlatform.h"
#include "TForm1.h"

#include <QString>
#include <memory>

namespace lumiko {

// What stays fixed for a run: the device and the system language.
struct FuzzCase {
    bool flash = true;
    QString lang; // the locale service's answer; null: the platform offers none
    std::uint32_t randomSeed = 1;

    QString describe() const
    {
        return QStringLiteral("torch %1, language %2, colour seed %3")
            .arg(flash ? QStringLiteral("yes") : QStringLiteral("no"),
                 lang.isNull() ? QStringLiteral("(no locale service)")
                               : QStringLiteral("\"%1\"").arg(lang))
            .arg(randomSeed);
    }
};

// The app-event service of a platform that has one: keeps the handler the window registers.
struct FuzzAppEvents final : AppEventService {
    void setHandler(Handler h) override { handler = std::move(h); }
    Handler handler;
};

// The window's logic on a fake platform with a virtual clock, created as the program creates
// it, with the platform's app-event service attached.
struct FuzzHarness {
    explicit FuzzHarness(const FuzzCase &c) : form(makePlatform(c)) { form.FormCreate(); }

    FakePlatform fake;
    FuzzAppEvents *appEvents = nullptr;
    TForm1 form;

private:
    Platform makePlatform(const FuzzCase &c)
    {
        Platform p = fake.make(c.flash, c.lang, c.randomSeed);
        auto events = std::make_unique<FuzzAppEvents>();
        appEvents = events.get();
        p.appEvents = std::move(events);
        return p;
    }
};

} // namespace lumiko
