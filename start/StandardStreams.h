#pragma once

namespace lumiko {

// Puts /dev/null on standard input, output or error where the program was started with it
// closed (`lumiko --help >&-`), so that no file, socket or event descriptor opened later takes
// its number and receives what is printed there. Returns whether standard output was closed:
// output meant for it has nowhere to go.
bool fillClosedStandardStreams();

} // namespace lumiko
