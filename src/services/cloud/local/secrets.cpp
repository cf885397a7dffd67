/*
 * Makes random ids and secrets, and the hashes stored for secrets, all as hex with two characters
 * a byte.
 */
#include "services/cloud/local/secrets.h"

#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>

namespace Server {
namespace {

constexpr std::size_t kIdBytes = 12;
constexpr std::size_t kSecretBytes = 32;

void StartSodium() {
    // Repeated calls do no harm: libsodium returns 1 when it is already started, and only a
    // negative result is a failure.
    if (sodium_init() < 0) {
        throw std::runtime_error("the system offers no random numbers");
    }
}

std::string ToHex(std::span<const unsigned char> bytes) {
    std::string hex(bytes.size() * 2, '\0');
    // The extra 1 is for the closing null, which lands on the string's own terminator.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

template <std::size_t Size>
std::string RandomHex() {
    StartSodium();
    std::array<unsigned char, Size> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return ToHex(bytes);
}

}  // namespace

std::string NewId() {
    return RandomHex<kIdBytes>();
}

std::string NewSecret() {
    return RandomHex<kSecretBytes>();
}

std::string HashOf(std::string_view secret) {
    StartSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    // Stored hashes match only while the hash length and the absent key stay the same.
    crypto_generichash(hash.data(), hash.size(),
                       reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return ToHex(hash);
}

}  // namespace Server
