// Thrown by the platform layer when a caller passes an argument outside the
// documented range, such as an array index past the end.
#pragma once

#include <stdexcept>

class CInvalidArgException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
