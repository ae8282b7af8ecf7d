#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The building blocks of baked files: plain values as they lie in memory, and counted lists.
namespace gb {

template <class T>
concept PlainData = std::is_trivially_copyable_v<T>;

class ByteWriter {
 public:
  template <PlainData T>
  void Write(const T& value) {
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof(T));
  }

  template <PlainData T>
  void WriteList(const std::vector<T>& values) {
    WriteString({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)});
  }

  void WriteString(std::string_view text) {
    Write(static_cast<std::uint32_t>(text.size()));
    bytes_.append(text);
  }

  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

/// Reads what a `ByteWriter` wrote. Past the end it gives empty values and `HasFailed` stays true,
/// so a caller checks once, when it is done.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  template <PlainData T>
  T Read() {
    T value{};
    const std::string_view bytes = Take(sizeof(T));
    std::copy_n(bytes.data(), bytes.size(), reinterpret_cast<char*>(&value));
    return value;
  }

  template <PlainData T>
  std::vector<T> ReadList() {
    const std::string_view bytes = Take(Read<std::uint32_t>());
    failed_ |= bytes.size() % sizeof(T) != 0;
    std::vector<T> values(bytes.size() / sizeof(T));
    std::copy_n(bytes.data(), values.size() * sizeof(T), reinterpret_cast<char*>(values.data()));
    return values;
  }

  std::string ReadString() { return std::string(Take(Read<std::uint32_t>())); }

  /// The next bytes, as they are.
  std::string_view Take(std::size_t count) {
    failed_ |= count > rest_.size();
    if (failed_) {
      return {};
    }
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return bytes;
  }

  bool HasFailed() const { return failed_; }
  std::size_t Remaining() const { return rest_.size(); }

 private:
  std::string_view rest_;
  bool failed_ = false;
};

}  // namespace gb
