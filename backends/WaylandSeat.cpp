#include "WaylandSeat.h"

#include <wayland-client.h>

#include <cstring>

namespace lumiko {

namespace {

void announced(void *data, wl_registry *, uint32_t, const char *interface, uint32_t)
{
    if (std::strcmp(interface, wl_seat_interface.name) == 0)
        *static_cast<bool *>(data) = true;
}

void withdrawn(void *, wl_registry *, uint32_t) {}

const wl_registry_listener kRegistryListener{announced, withdrawn};

} // namespace

bool waylandCompositorHasSeat()
{
    // The same compositor Qt reached: WAYLAND_DISPLAY (Qt took a handed-over WAYLAND_SOCKET,
    // which libwayland clears as it does).
    wl_display *display = wl_display_connect(nullptr);
    if (display == nullptr)
        return true;
    bool seat = false;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &seat);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return seat || !answered;
}

} // namespace lumiko
