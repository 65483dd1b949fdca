/*
 * Draws random tokens and computes plain and keyed hashes with libsodium. Results pass through a
 * 32-byte block that becomes 64 hexadecimal digits.
 */
#include "server/accounts/Secrets.h"

#include "base/Log.h"

#include <sodium.h>

#include <array>
#include <span>

namespace Velk::Server::Secrets {
namespace {

using Block = std::array<unsigned char, 32>;

// Calling sodium_init again is harmless: it returns 1 once the library is running, and only a
// negative result means failure.
void StartLibrary()
{
    if (sodium_init() < 0)
        Fatal("The system has no source of secure random numbers");
}

Block Digest(std::string_view message, std::span<const unsigned char> key = {})
{
    StartLibrary();
    Block digest;
    const auto* bytes = reinterpret_cast<const unsigned char*>(message.data());
    crypto_generichash(digest.data(), digest.size(), bytes, message.size(), key.data(), key.size());
    return digest;
}

std::string ToHex(const Block& block)
{
    // Two digits for each byte, plus the terminating zero that sodium_bin2hex writes.
    std::array<char, sizeof(Block) * 2 + 1> text;
    return sodium_bin2hex(text.data(), text.size(), block.data(), block.size());
}

} // namespace

std::string Generate()
{
    StartLibrary();
    Block block;
    randombytes_buf(block.data(), block.size());
    return ToHex(block);
}

std::string Hash(std::string_view secret) { return ToHex(Digest(secret)); }

// Hashing the secret first turns one of any length into a 32-byte key, within the limit
// crypto_generichash sets.
std::string Sign(std::string_view message, std::string_view secret) { return ToHex(Digest(message, Digest(secret))); }

bool AreEqual(std::string_view left, std::string_view right)
{
    // sodium_memcmp takes one size for both sides; the digests have equal lengths even where the
    // texts do not.
    return sodium_memcmp(Digest(left).data(), Digest(right).data(), sizeof(Block)) == 0;
}

} // namespace Velk::Server::Secrets
