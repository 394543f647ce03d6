#pragma once

#include <optional>
#include <string>
#include <string_view>

// Hides a text from a casual look: DES in ECB mode with PKCS7 padding, written as Base64. That is far too
// weak for a real secret. The install's key is made at first use and kept in the data folder, in a file that
// only its owner can read. What fails is logged and gives nothing.
namespace Brindle::BRCryptography {

std::optional<std::string> Encrypt(std::string_view text);
std::optional<std::string> Decrypt(std::string_view base64);

}  // namespace Brindle::BRCryptography
