#pragma once

#include <functional>

namespace lumiko {

// Runs an action if the program ends through exit() while the object lives. Qt ends the
// program that way when its connection to the X server breaks (the server gone with the
// session, or crashed): nothing on main()'s stack is destroyed then, so a destructor that
// switches the torch off would never run. An object that holds one as its last member is
// taken out of the list before the rest of it is destroyed.
class AtExit {
public:
    explicit AtExit(std::function<void()> action);
    ~AtExit();

    AtExit(const AtExit &) = delete;
    AtExit &operator=(const AtExit &) = delete;

private:
    std::function<void()> m_action;
};

} // namespace lumiko
