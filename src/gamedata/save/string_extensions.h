#pragma once

#include <string>
#include <string_view>

// The text cipher of the save files. Every failure throws.
class StringExtensions {
 public:
  // Between a text and its enciphered Base64 form, under the installed `EncryptionData`.
  static std::string Encrypt(std::string_view text);
  static std::string Decrypt(std::string_view base64);

  static std::string EncryptStringToBytes_Aes(std::string_view plainText, std::string_view key, std::string_view iv);
  static std::string DecryptStringFromBytes_Aes(std::string_view cipherText, std::string_view key, std::string_view iv);
};
