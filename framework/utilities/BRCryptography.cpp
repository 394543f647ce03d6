/*
 * Turns text into DES blocks written as Base64, and back, under a key kept in the data folder.
 * Encrypting pads, encrypts in place and encodes; decrypting goes the other way and checks the
 * length and the padding. The helpers throw on failure, and as the result is assigned last, it
 * then stays empty.
 */
#include "framework/utilities/BRCryptography.h"

#include <nettle/base64.h>
#include <nettle/des.h>

#include <cstdint>
#include <stdexcept>

#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/Files.h"

namespace Brindle {
namespace {

constexpr const char* kKeyFileName = "/cryptography.key";
constexpr std::string_view kKeyLetters = "abcdefghijklmnopqrstuvwxyz";

std::uint8_t* Bytes(std::string& text) {
    return reinterpret_cast<std::uint8_t*>(text.data());
}

des_ctx LoadCipher() {
    const std::string path = World::Current().Setup().dataFolder + kKeyFileName;
    std::optional<std::string> key = World::GetFiles().Read(path);
    // The first use makes the key and stores it, so that later calls can decrypt what this one
    // encrypts. If the file is lost, earlier texts cannot be read.
    if (!key) {
        key.emplace(DES_KEY_SIZE, ' ');
        for (char& letter : *key) letter = Random::Cosmetic().Pick(kKeyLetters);
        World::GetFiles().Replace(path, *key, Files::Access::OwnerOnly);
    }
    // des_set_key reads exactly this many bytes, whatever the string holds.
    if (key->size() != DES_KEY_SIZE) throw std::runtime_error(path + " does not hold a key");
    des_ctx cipher;
    des_set_key(&cipher, Bytes(*key));
    return cipher;
}

std::string ToBase64(std::string bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), ' ');
    base64_encode_raw(text.data(), bytes.size(), Bytes(bytes));
    return text;
}

std::string FromBase64(std::string_view text) {
    // This is the most that the text can yield; decoding sets the length to what it really wrote.
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), ' ');
    std::size_t length = bytes.size();
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    if (!base64_decode_update(&decoder, &length, Bytes(bytes), text.size(), text.data()) ||
        !base64_decode_final(&decoder))
        throw std::runtime_error("the text is not Base64");
    bytes.resize(length);
    return bytes;
}

std::string Padded(std::string_view text) {
    // Each added byte holds their number: 5 bytes of text get three of value 3, and 8 get a whole
    // block of value 8, so there is always a count to read back.
    const std::size_t count = DES_BLOCK_SIZE - text.size() % DES_BLOCK_SIZE;
    return std::string(text).append(count, static_cast<char>(count));
}

std::string Unpadded(const std::string& blocks) {
    // The blocks must not be empty, which Decrypt has made sure of.
    const std::size_t count = static_cast<unsigned char>(blocks.back());
    if (count < 1 || count > DES_BLOCK_SIZE || !blocks.ends_with(std::string(count, blocks.back())))
        throw std::runtime_error("the text is damaged, or was encrypted under another key");
    return blocks.substr(0, blocks.size() - count);
}

}  // namespace

std::optional<std::string> BRCryptography::Encrypt(std::string_view text) {
    std::optional<std::string> result;
    Log::Guard("BRCryptography::Encrypt", [&] {
        const des_ctx cipher = LoadCipher();
        std::string blocks = Padded(text);
        des_encrypt(&cipher, blocks.size(), Bytes(blocks), Bytes(blocks));
        result = ToBase64(std::move(blocks));
    });
    return result;
}

std::optional<std::string> BRCryptography::Decrypt(std::string_view base64) {
    std::optional<std::string> result;
    Log::Guard("BRCryptography::Decrypt", [&] {
        std::string blocks = FromBase64(base64);
        if (blocks.empty() || blocks.size() % DES_BLOCK_SIZE != 0)
            throw std::runtime_error("the text is cut short");
        const des_ctx cipher = LoadCipher();
        des_decrypt(&cipher, blocks.size(), Bytes(blocks), Bytes(blocks));
        result = Unpadded(blocks);
    });
    return result;
}

}  // namespace Brindle
