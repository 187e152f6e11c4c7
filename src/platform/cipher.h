#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// AES in CBC mode with PKCS#7 padding, and Base64. Strings hold bytes here. Every failure throws.
class Cipher {
 public:
  // Also the size of an initialisation vector.
  static constexpr std::size_t kBlockSize = 16;

  static bool IsKeySize(std::size_t bytes);

  static std::string Encrypt(std::string_view bytes, std::string_view key, std::string_view iv);
  static std::string Decrypt(std::string_view bytes, std::string_view key, std::string_view iv);

  // Written on one line; when it is read, line breaks and spaces are skipped.
  static std::string ToBase64(std::string_view bytes);
  static std::string FromBase64(std::string_view text);
};
