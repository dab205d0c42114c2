#pragma once

namespace lumiko {

// Whether the Wayland compositor this program shows its window on offers a seat (wl_seat:
// the keyboards, pointers and touch screens). Asked on a connection of its own, by one round
// trip; true where the compositor cannot be asked, as every desktop and phone has one.
bool waylandCompositorHasSeat();

} // namespace lumiko
