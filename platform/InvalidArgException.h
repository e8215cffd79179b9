// Thrown by the platform layer when a caller passes an argument outside the
// documented range, such as an array index past the end.
#pragma once

#include <cstddef>
#include <exception>

// Not one of the standard library's exceptions: those keep their text in a
// reference-counted string of their own, whose code would come with the layer
// into every program. This one keeps a copy of its text in itself.
class CInvalidArgException : public std::exception {
public:
    // Keeps the first kCapacity - 1 bytes of message.
    explicit CInvalidArgException(const char* message) noexcept
    {
        std::size_t length = 0;
        for (; message != nullptr && message[length] != '\0' && length + 1 < kCapacity; ++length) {
            m_message[length] = message[length];
        }
        m_message[length] = '\0';
    }

    const char* what() const noexcept override { return m_message; }

    static constexpr std::size_t kCapacity = 96;

private:
    char m_message[kCapacity]{};
};
