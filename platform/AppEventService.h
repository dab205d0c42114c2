#pragma once

#include <functional>

namespace lumiko {

enum class AppEvent {
    FinishedLaunching,
    BecameActive,
    WillBecomeInactive,
    EnteredBackground,
    WillBecomeForeground,
    WillTerminate,
    LowMemory,
    TimeChange,
    OpenURL,
};

// Life-cycle events of the application. The handler returns true when it handled the event.
class AppEventService {
public:
    using Handler = std::function<bool(AppEvent)>;
    virtual ~AppEventService() = default;
    virtual void setHandler(Handler handler) = 0;
};

} // namespace lumiko
