#include "AtExit.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace lumiko {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<const std::function<void()> *> actions;
};

void runAll();

Registry &registry()
{
    // Made before the handler is registered, so it is destroyed only after the handler ran.
    static Registry instance;
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(runAll); });
    return instance;
}

void runAll()
{
    Registry &r = registry();
    std::vector<const std::function<void()> *> actions;
    {
        const std::lock_guard lock(r.mutex);
        actions.swap(r.actions);
    }
    // The latest first, as destructors would have run.
    for (auto it = actions.rbegin(); it != actions.rend(); ++it)
        (**it)();
}

} // namespace

AtExit::AtExit(std::function<void()> action) : m_action(std::move(action))
{
    Registry &r = registry();
    const std::lock_guard lock(r.mutex);
    r.actions.push_back(&m_action);
}

AtExit::~AtExit()
{
    Registry &r = registry();
    const std::lock_guard lock(r.mutex);
    r.actions.erase(std::remove(r.actions.begin(), r.actions.end(), &m_action), r.actions.end());
}

} // namespace lumiko
