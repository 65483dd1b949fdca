#pragma once

#include <string>
#include <string_view>

// Everything here is hexadecimal text.
namespace Velk::Server::Secrets {

// 256 bits from the operating system.
std::string Generate();

// Secrets are long and random, so a plain hash is enough to store in their place.
std::string Hash(std::string_view secret);

std::string Sign(std::string_view message, std::string_view secret);

// Takes the same time wherever the two differ.
bool AreEqual(std::string_view left, std::string_view right);

} // namespace Velk::Server::Secrets
