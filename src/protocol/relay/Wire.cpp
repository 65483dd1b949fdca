/*
 * Packs unsigned numbers into bytes, seven bits at a time with the lowest first, unpacks them
 * again, and gives the reader its single way to fail.
 */
#include "protocol/relay/Wire.h"

namespace Velk::Protocol::Relay {

namespace {

constexpr int BitsPerByte = 7;
constexpr std::uint8_t MoreFollows = 0x80;
constexpr std::uint8_t ValueBits = 0x7f;

} // namespace

void WireWriter::WriteNumber(std::uint64_t number)
{
    // The top bit says that more bytes follow: 300 goes out as 0xAC 0x02 and comes back as 44 + (2
    // << 7).
    for (; number > ValueBits; number >>= BitsPerByte)
        _packet.push_back(static_cast<std::uint8_t>(number | MoreFollows));
    _packet.push_back(static_cast<std::uint8_t>(number));
}

std::uint64_t WireReader::ReadNumber(std::uint64_t greatest)
{
    std::uint64_t number = 0;
    // Shifts run from 0 to 63, so ten bytes at most; a packet that ends early or goes on longer
    // fails.
    for (int shift = 0; shift < 64 && !_rest.empty(); shift += BitsPerByte) {
        const std::uint8_t byte = _rest.front();
        _rest = _rest.subspan(1);
        number |= static_cast<std::uint64_t>(byte & ValueBits) << shift;
        if ((byte & MoreFollows) == 0)
            return number <= greatest ? number : Fail();
    }
    return Fail();
}

// Every item takes at least a byte, so a count beyond the rest of the packet is a lie.
std::size_t WireReader::ReadCount()
{
    const std::uint64_t count = ReadNumber(std::numeric_limits<std::uint32_t>::max());
    return count <= _rest.size() ? count : Fail();
}

std::uint64_t WireReader::Fail()
{
    _hasFailed = true;
    // With nothing left, a later ReadNumber skips its loop and fails again, so a caller can check
    // once at the end.
    _rest = {};
    return 0;
}

} // namespace Velk::Protocol::Relay
