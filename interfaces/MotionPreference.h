#pragma once

#include <functional>

namespace lumiko {

// Whether the desktop asks applications for less animation, for people whom motion and
// flashing harm.
class MotionPreference {
public:
    virtual ~MotionPreference() = default;
    // What is known now; false until the desktop said otherwise.
    virtual bool reduced() const = 0;
    // Called with the new answer whenever it changes.
    virtual void setOnChange(std::function<void(bool reduced)> onChange) = 0;
};

} // namespace lumiko
