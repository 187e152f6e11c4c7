/*
 * Enciphers text and then writes it as Base64; reading undoes the two steps in the opposite order.
 * Both directions go through the `_Aes` methods, which check their arguments before the cipher
 * sees them.
 */
#include "gamedata/save/string_extensions.h"

#include <fmt/format.h>

#include <stdexcept>

#include "gamedata/save/encryption_data.h"
#include "platform/cipher.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Throws `std::invalid_argument` with the argument's name, so an empty text cannot be enciphered
// at all and a caller has to handle it beforehand.
void RefuseEmpty(std::string_view argument, std::string_view name) {
  if (argument.empty()) throw std::invalid_argument(fmt::format("{} is empty", name));
}

}  // namespace

std::string StringExtensions::Encrypt(std::string_view text) {
  return Cipher::ToBase64(EncryptStringToBytes_Aes(text, EncryptionData::Key, EncryptionData::IV));
}

std::string StringExtensions::Decrypt(std::string_view base64) {
  return DecryptStringFromBytes_Aes(Cipher::FromBase64(base64), EncryptionData::Key, EncryptionData::IV);
}

std::string StringExtensions::EncryptStringToBytes_Aes(std::string_view plainText, std::string_view key,
                                                       std::string_view iv) {
  RefuseEmpty(plainText, "plainText");
  RefuseEmpty(key, "Key");
  RefuseEmpty(iv, "IV");
  return Cipher::Encrypt(plainText, key, iv);
}

std::string StringExtensions::DecryptStringFromBytes_Aes(std::string_view cipherText, std::string_view key,
                                                         std::string_view iv) {
  RefuseEmpty(cipherText, "cipherText");
  RefuseEmpty(key, "Key");
  RefuseEmpty(iv, "IV");
  std::string text = Cipher::Decrypt(cipherText, key, iv);
  // A leading UTF-8 byte order mark is dropped, so that a parser meets the text itself. A text
  // enciphered with a mark therefore comes back three bytes shorter.
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}
