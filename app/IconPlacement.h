// Where the main dialog paints its icon while it is minimised.
#pragma once

// Where an icon of iconExtent pixels starts when centred in clientExtent
// pixels; may be negative. The division truncates toward zero.
constexpr int CentredIconOffset(int clientExtent, int iconExtent) noexcept
{
    return (clientExtent - iconExtent + 1) / 2;
}
