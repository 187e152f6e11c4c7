/*
 * Wraps OpenSSL's EVP calls so that callers pass and receive strings of bytes. Encrypt and Decrypt
 * share Run, which differs only by direction, and the key's length alone chooses the AES variant.
 * Failures surface through Require.
 */
#include "platform/cipher.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

#include "core/record.h"

namespace {

// The values are those that EVP_CipherInit_ex expects for its direction.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

// Base64 writes each group of three bytes as four characters.
constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupCharacters = 4;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

// The library counts in `int`, its longer output too.
int Length(std::string_view bytes) {
  // Half the range of int leaves room for the extra cipher block and for Base64, which grows the
  // data by a third.
  Require(bytes.size() < std::numeric_limits<int>::max() / 2, "the data is too long");
  return static_cast<int>(bytes.size());
}

const EVP_CIPHER* AesFor(std::size_t keySize) {
  for (const EVP_CIPHER* aes : {EVP_aes_128_cbc(), EVP_aes_192_cbc(), EVP_aes_256_cbc()}) {
    if (static_cast<std::size_t>(EVP_CIPHER_key_length(aes)) == keySize) return aes;
  }
  return nullptr;
}

std::string Run(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
  Require(Cipher::IsKeySize(key.size()), "the key is not 16, 24 or 32 bytes long");
  Require(iv.size() == Cipher::kBlockSize, "the initialisation vector is not 16 bytes long");
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so 32 bytes of input become 48. The final resize cuts off what was
  // not used.
  std::string output(input.size() + Cipher::kBlockSize, '\0');
  int body = 0;
  int tail = 0;
  // The calls must run in this order, and the first failure skips the rest. The last one writes
  // behind the bytes already produced and, when decrypting, checks the padding.
  const bool succeeded = context &&
                         EVP_CipherInit_ex(context.get(), AesFor(key.size()), nullptr, In(key), In(iv), direction) &&
                         EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) &&
                         EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail);
  Require(succeeded, direction == kEncrypt ? "the cipher failed" : "the data is damaged or has another key");
  output.resize(body + tail);
  return output;
}

}  // namespace

bool Cipher::IsKeySize(std::size_t bytes) { return AesFor(bytes) != nullptr; }

std::string Cipher::Encrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
  return Run(kEncrypt, bytes, key, iv);
}

std::string Cipher::Decrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
  return Run(kDecrypt, bytes, key, iv);
}

std::string Cipher::ToBase64(std::string_view bytes) {
  // EVP_EncodeBlock also writes a terminating null, hence the one more: 5 bytes take 8 characters
  // in a buffer of 9. The returned length leaves the null out.
  std::string text((bytes.size() / kGroupBytes + 1) * kGroupCharacters + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
  return text;
}

std::string Cipher::FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits,
                [](char character) { return std::string_view(" \t\r\n").find(character) != std::string_view::npos; });
  std::string bytes(digits.size(), '\0');
  const int decoded = EVP_DecodeBlock(Out(bytes), In(digits), Length(digits));
  Require(decoded >= 0, "the text is not Base64");
  // The library decodes the padding into bytes too.
  const int padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
  // "QQ==" decodes to 3 bytes, of which 2 are padding, so 1 is left.
  bytes.resize(std::max(decoded - padding, 0));
  return bytes;
}
