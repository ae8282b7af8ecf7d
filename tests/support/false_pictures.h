#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gb::test {

/// What a server may send in place of a picture. The decoder must refuse each without decoding
/// it, and nothing that shows pictures may crash or stall on it.
struct FalsePicture {
  const char* name;
  std::string bytes;
};

/// Big-endian, as PNG and JPEG write their numbers.
inline std::string Number(std::uint32_t value, int size) {
  std::string bytes;
  for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) {
    bytes += static_cast<char>(value >> shift & 0xff);
  }
  return bytes;
}

inline std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xffffffff;
  for (const char byte : bytes) {
    crc ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) {
      crc = crc & 1 ? 0xedb88320 ^ (crc >> 1) : crc >> 1;
    }
  }
  return crc ^ 0xffffffff;
}

/// A whole chunk, with its CRC.
inline std::string PngChunk(std::string_view type, std::string_view data) {
  const std::string typed = std::string(type) + std::string(data);
  return Number(static_cast<std::uint32_t>(data.size()), 4) + typed + Number(Crc32(typed), 4);
}

inline const std::string kPngSignature{"\x89PNG\r\n\x1a\n", 8};

/// The signature and the header of a 16 x 16 RGBA picture.
inline std::string PngStart() {
  return kPngSignature +
         PngChunk("IHDR", Number(16, 4) + Number(16, 4) + "\x08\x06" + std::string(3, '\0'));
}

/// A PNG of 16 x 16 that ends `cut` bytes into a chunk of that type and length, before any pixel.
inline std::string PngCutInside(std::string_view type, std::uint32_t length, size_t cut) {
  const std::string data(length, 'a');
  return PngStart() + PngChunk(type, data).substr(0, cut);
}

/// The chunks that may come before the pixels, each with a believable length; the last is one that
/// no decoder knows.
inline constexpr std::array<std::pair<std::string_view, std::uint32_t>, 18> kChunksBeforePixels{{
    {"tEXt", 20},
    {"zTXt", 20},
    {"iTXt", 20},
    {"gAMA", 4},
    {"tRNS", 6},
    {"tIME", 7},
    {"pHYs", 9},
    {"sRGB", 1},
    {"iCCP", 40},
    {"cHRM", 32},
    {"bKGD", 6},
    {"sBIT", 4},
    {"PLTE", 12},
    {"eXIf", 16},
    {"sPLT", 20},
    {"oFFs", 9},
    {"hIST", 8},
    {"zzZz", 10},
}};

/// A PNG that declares that size and colour type, and has no pixels.
inline std::string PngDeclaring(std::uint32_t width, std::uint32_t height, char colorType = 6) {
  return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + Number(width, 4) + Number(height, 4) +
         '\x08' + colorType + std::string(3, '\0') + Number(0, 4) +
         std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
}

/// Writes bits as deflate packs them: each value from its lowest bit, and bytes filled from theirs.
class DeflateBits {
 public:
  void Put(std::uint32_t value, int count) {
    for (int bit = 0; bit < count; ++bit) {
      if (used_ % 8 == 0) {
        bytes_ += '\0';
      }
      bytes_.back() = static_cast<char>(bytes_.back() | ((value >> bit & 1) << (used_ % 8)));
      ++used_;
    }
  }
  /// Pads to the next byte, as a stored block's length must start on one.
  void Align() { used_ = (used_ + 7) / 8 * 8; }
  void Append(std::string_view bytes) {
    Align();
    bytes_ += bytes;
    used_ += 8 * bytes.size();
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  std::size_t used_ = 0;
};

/// An RGBA PNG of that size, all transparent, whose compressed pixels open with
/// that many empty blocks that each bring their own code tables (92 bits a block). They cost the
/// decoder far more than their size suggests, all of it before the first row's pixels: 729,313 of
/// them, in 8 MB, held a decoder for a second and more.
inline std::string PngOfEmptyBlocks(std::uint32_t width, std::uint32_t height, int blocks) {
  DeflateBits bits;
  for (int i = 0; i < blocks; ++i) {
    bits.Put(0, 1);   // not the last block
    bits.Put(2, 2);   // with code tables of its own
    bits.Put(0, 5);   // 257 codes of literals and lengths
    bits.Put(0, 5);   // 1 code of distances
    bits.Put(14, 4);  // 18 lengths of the code of code lengths, in their order below
    // 16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1: 18 takes 1 bit, 0 and 1 take 2.
    for (const std::uint32_t length : {0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}) {
      bits.Put(length, 3);
    }
    // Codes 18 = 0, 0 = 10 and 1 = 11, written from their first bit: 256 literals of no length
    // (138 and 118 zeros), the end of the block of length 1, and the one distance of none.
    bits.Put(0, 1);
    bits.Put(138 - 11, 7);
    bits.Put(0, 1);
    bits.Put(118 - 11, 7);
    bits.Put(3, 2);
    bits.Put(1, 2);
    bits.Put(0, 1);  // the end of the block
  }
  const std::string pixels(height * (1 + 4 * std::size_t{width}), '\0');
  bits.Put(1, 1);  // the last block, stored
  bits.Put(0, 2);
  const auto length = static_cast<std::uint16_t>(pixels.size());
  bits.Append(std::string{static_cast<char>(length & 0xff), static_cast<char>(length >> 8),
                          static_cast<char>(~length & 0xff),
                          static_cast<char>(~length >> 8 & 0xff)});
  bits.Append(pixels);
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const char byte : pixels) {
    a = (a + static_cast<unsigned char>(byte)) % 65521;
    b = (b + a) % 65521;
  }
  const std::string stream = "\x78\x01" + bits.Bytes() + Number(b << 16 | a, 4);
  return kPngSignature +
         PngChunk("IHDR",
                  Number(width, 4) + Number(height, 4) + "\x08\x06" + std::string(3, '\0')) +
         PngChunk("IDAT", stream) + PngChunk("IEND", "");
}

/// A JPEG whose first frame header, after a comment, declares that size.
inline std::string JpegDeclaring(std::uint16_t width, std::uint16_t height) {
  return std::string("\xff\xd8\xff\xfe\0\x04hi\xff\xff\xc0\0\x0b\x08", 14) + Number(height, 2) +
         Number(width, 2) + std::string("\x01\x01\x11\0\xff\xd9", 6);
}

/// Pieces of grey JPEGs whose every block is flat: one code of one bit for each table.
namespace jpeg {

inline std::string Segment(char marker, std::string_view data) {
  return std::string{'\xff', marker} + Number(static_cast<std::uint32_t>(data.size() + 2), 2) +
         std::string(data);
}
inline std::string Frame(char marker, std::uint16_t width, std::uint16_t height) {
  return Segment(
      marker, "\x08" + Number(height, 2) + Number(width, 2) + std::string("\x01\x01\x11\x00", 4));
}
inline std::string Tables(char acSymbol) {
  const std::string oneCode = std::string("\x01") + std::string(15, '\0');
  return Segment('\xdb', std::string(1, '\0') + std::string(64, '\x01')) +
         Segment('\xc4', std::string(1, '\x00') + oneCode + '\x00') +
         Segment('\xc4', std::string(1, '\x10') + oneCode + acSymbol);
}
/// The bits, padded with ones and with a zero after each 0xff.
inline std::string Entropy(const std::string& bits) {
  std::string bytes;
  for (size_t at = 0; at < bits.size(); at += 8) {
    std::string byte = bits.substr(at, 8);
    byte.resize(8, '1');
    bytes += static_cast<char>(std::stoi(byte, nullptr, 2));
    if (bytes.back() == '\xff') {
      bytes += '\0';
    }
  }
  return bytes;
}
inline std::string Scan(int first, int last, int high, int low, const std::string& bits) {
  return Segment('\xda', std::string("\x01\x01\x00", 3) + static_cast<char>(first) +
                             static_cast<char>(last) + static_cast<char>(high << 4 | low)) +
         Entropy(bits);
}
inline int Blocks(std::uint16_t width, std::uint16_t height) {
  return ((width + 7) / 8) * ((height + 7) / 8);
}
/// The end-of-block run that covers every block, for at most 32767 blocks.
inline int RunClass(int blocks) {
  int run = 0;
  while (run < 14 && (2 << run) <= blocks) {
    ++run;
  }
  return run;
}
inline std::string Run(int blocks) {
  const int run = RunClass(blocks);
  std::string extra;
  for (int bit = run - 1; bit >= 0; --bit) {
    extra += (blocks - (1 << run)) >> bit & 1 ? '1' : '0';
  }
  return "0" + extra;
}

}  // namespace jpeg

/// A grey baseline JPEG of that size, whose scan ends after that many blocks if it is not all.
inline std::string BaselineJpeg(std::uint16_t width, std::uint16_t height, int blocks = -1) {
  std::string bits;
  for (int block = 0; block < (blocks < 0 ? jpeg::Blocks(width, height) : blocks); ++block) {
    bits += "00";
  }
  return "\xff\xd8" + jpeg::Tables('\0') + jpeg::Frame('\xc0', width, height) +
         jpeg::Scan(0, 63, 0, 0, bits) + "\xff\xd9";
}

/// How the scans of a progressive JPEG follow each other.
enum class Progression {
  /// Each coefficient alone, at full precision: 64 scans.
  Spectral,
  /// Each coefficient alone, at half precision and then refined: 127 scans.
  Refined,
  /// The same scan of every coefficient again and again, which no encoder writes.
  Repeated,
};

/// A grey progressive JPEG of that size; `repeats` counts the scans of `Progression::Repeated`.
inline std::string ProgressiveJpeg(std::uint16_t width, std::uint16_t height,
                                   Progression progression, int repeats = 0) {
  const int blocks = jpeg::Blocks(width, height);
  const std::string run = jpeg::Run(blocks);
  std::string scans = jpeg::Scan(0, 0, 0, 0, std::string(static_cast<size_t>(blocks), '0'));
  if (progression == Progression::Repeated) {
    for (int scan = 0; scan < repeats; ++scan) {
      scans += jpeg::Scan(1, 63, 0, 0, run);
    }
  } else {
    for (int k = 1; k < 64; ++k) {
      const bool refined = progression == Progression::Refined;
      scans += jpeg::Scan(k, k, 0, refined ? 1 : 0, run);
      if (refined) {
        scans += jpeg::Scan(k, k, 1, 0, run);
      }
    }
  }
  return "\xff\xd8" + jpeg::Tables(static_cast<char>(jpeg::RunClass(blocks) << 4)) +
         jpeg::Frame('\xc2', width, height) + scans + "\xff\xd9";
}

/// A JPEG of 64 x 64 before which a segment walker sees a segment with a length, where the decoder
/// sees filler and then the tables, frame and scan of a picture of that size: `hider` is what
/// comes after the start.
inline std::string JpegHidingAFrame(std::string_view hider, std::uint16_t width,
                                    std::uint16_t height) {
  const std::string hidden = BaselineJpeg(width, height, 64).substr(2);
  const std::string shown = jpeg::Frame('\xc0', 64, 64);
  return "\xff\xd8" + std::string(hider) +
         Number(static_cast<std::uint32_t>(hidden.size() + 2), 2) + hidden + shown + "\xff\xd9";
}

/// What a segment walker may take for a marker with a length, and a decoder does not.
inline constexpr std::array<std::string_view, 5> kFrameHiders{
    std::string_view("\xff\x00", 2), std::string_view("\xff\xff\x00", 3),
    std::string_view("\xff\x01", 2), std::string_view("\xff\xd0", 2),
    std::string_view("\xff\xd7", 2)};

/// The files that stalled the game before its decoders kept to limits of their own: a PNG that
/// ends inside a chunk of text, a JPEG whose filler hides a frame from a segment walker, and one
/// of scans without end.
inline const std::string kPngCutInsideText{
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0\x1f\xf3\xff"
    "\x61\0\0\0\x14tEXtComm",
    45};
inline std::string JpegHidingAHugeFrame() {
  return JpegHidingAFrame(kFrameHiders[0], 16384, 16384);
}
/// The real one had 698,868 scans in 8 MB; the decoder must refuse it as soon as it passes its
/// limit, so far fewer show the same.
inline std::string JpegOfEndlessScans(int scans = 20000) {
  return ProgressiveJpeg(1024, 1024, Progression::Repeated, scans);
}

/// A true JPEG of 4 x 2 pixels, all of one colour.
inline const std::string kSmallJpeg{
    "\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xdb"
    "\x00\x43\x00\x03\x02\x02\x03\x02\x02\x03\x03\x03\x03\x04\x03\x03\x04\x05\x08\x05\x05\x04"
    "\x04\x05\x0a\x07\x07\x06\x08\x0c\x0a\x0c\x0c\x0b\x0a\x0b\x0b\x0d\x0e\x12\x10\x0d\x0e\x11"
    "\x0e\x0b\x0b\x10\x16\x10\x11\x13\x14\x15\x15\x15\x0c\x0f\x17\x18\x16\x14\x18\x12\x14\x15"
    "\x14\xff\xdb\x00\x43\x01\x03\x04\x04\x05\x04\x05\x09\x05\x05\x09\x14\x0d\x0b\x0d\x14\x14"
    "\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14"
    "\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14"
    "\x14\x14\x14\x14\xff\xc0\x00\x11\x08\x00\x02\x00\x04\x03\x01\x22\x00\x02\x11\x01\x03\x11"
    "\x01\xff\xc4\x00\x1f\x00\x00\x01\x05\x01\x01\x01\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\xff\xc4\x00\xb5\x10\x00\x02\x01\x03\x03"
    "\x02\x04\x03\x05\x05\x04\x04\x00\x00\x01\x7d\x01\x02\x03\x00\x04\x11\x05\x12\x21\x31\x41"
    "\x06\x13\x51\x61\x07\x22\x71\x14\x32\x81\x91\xa1\x08\x23\x42\xb1\xc1\x15\x52\xd1\xf0\x24"
    "\x33\x62\x72\x82\x09\x0a\x16\x17\x18\x19\x1a\x25\x26\x27\x28\x29\x2a\x34\x35\x36\x37\x38"
    "\x39\x3a\x43\x44\x45\x46\x47\x48\x49\x4a\x53\x54\x55\x56\x57\x58\x59\x5a\x63\x64\x65\x66"
    "\x67\x68\x69\x6a\x73\x74\x75\x76\x77\x78\x79\x7a\x83\x84\x85\x86\x87\x88\x89\x8a\x92\x93"
    "\x94\x95\x96\x97\x98\x99\x9a\xa2\xa3\xa4\xa5\xa6\xa7\xa8\xa9\xaa\xb2\xb3\xb4\xb5\xb6\xb7"
    "\xb8\xb9\xba\xc2\xc3\xc4\xc5\xc6\xc7\xc8\xc9\xca\xd2\xd3\xd4\xd5\xd6\xd7\xd8\xd9\xda\xe1"
    "\xe2\xe3\xe4\xe5\xe6\xe7\xe8\xe9\xea\xf1\xf2\xf3\xf4\xf5\xf6\xf7\xf8\xf9\xfa\xff\xc4\x00"
    "\x1f\x01\x00\x03\x01\x01\x01\x01\x01\x01\x01\x01\x01\x00\x00\x00\x00\x00\x00\x01\x02\x03"
    "\x04\x05\x06\x07\x08\x09\x0a\x0b\xff\xc4\x00\xb5\x11\x00\x02\x01\x02\x04\x04\x03\x04\x07"
    "\x05\x04\x04\x00\x01\x02\x77\x00\x01\x02\x03\x11\x04\x05\x21\x31\x06\x12\x41\x51\x07\x61"
    "\x71\x13\x22\x32\x81\x08\x14\x42\x91\xa1\xb1\xc1\x09\x23\x33\x52\xf0\x15\x62\x72\xd1\x0a"
    "\x16\x24\x34\xe1\x25\xf1\x17\x18\x19\x1a\x26\x27\x28\x29\x2a\x35\x36\x37\x38\x39\x3a\x43"
    "\x44\x45\x46\x47\x48\x49\x4a\x53\x54\x55\x56\x57\x58\x59\x5a\x63\x64\x65\x66\x67\x68\x69"
    "\x6a\x73\x74\x75\x76\x77\x78\x79\x7a\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x92\x93\x94\x95"
    "\x96\x97\x98\x99\x9a\xa2\xa3\xa4\xa5\xa6\xa7\xa8\xa9\xaa\xb2\xb3\xb4\xb5\xb6\xb7\xb8\xb9"
    "\xba\xc2\xc3\xc4\xc5\xc6\xc7\xc8\xc9\xca\xd2\xd3\xd4\xd5\xd6\xd7\xd8\xd9\xda\xe2\xe3\xe4"
    "\xe5\xe6\xe7\xe8\xe9\xea\xf2\xf3\xf4\xf5\xf6\xf7\xf8\xf9\xfa\xff\xda\x00\x0c\x03\x01\x00"
    "\x02\x11\x03\x11\x00\x3f\x00\xd5\xa2\x8a\x2b\xf9\x88\xfd\xac\xff\xd9",
    633};

/// The three first stalled the game before its decoders kept to limits of their own.
inline std::vector<FalsePicture> FalsePictures() {
  return {
      {"a PNG cut inside its text before the pixels", kPngCutInsideText},
      {"a JPEG that hides a frame of 16384 x 16384", JpegHidingAHugeFrame()},
      {"a JPEG of 20000 scans", JpegOfEndlessScans()},
      {"an SVG named as a PNG",
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000">)"
       R"(<rect width="30000" height="30000"/></svg>)"},
      {"a PNG of 16384 x 16384", PngDeclaring(16384, 16384)},
      {"a grey PNG of 20000 x 20000", PngDeclaring(20000, 20000, 0)},
      {"a PNG too wide", PngDeclaring(4096, 16)},
      {"a PNG of too many pixels", PngDeclaring(1100, 1000)},
      {"a PNG of no width", PngDeclaring(0, 16)},
      {"a PNG cut inside its header", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0", 18)},
      {"a JPEG of 30000 x 30000", JpegDeclaring(30000, 30000)},
      {"a JPEG with no frame before its pixels", std::string("\xff\xd8\xff\xda\0\x02\xff\xd9", 8)},
      {"a PNM header", "P6\n30000 30000\n255\n"},
      {"a GIF", std::string("GIF89a\x30\x75\x30\x75\0\0\0;", 14)},
      {"a BMP", std::string("BM\0\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x30\x75\0\0\x30\x75\0\0", 26)},
      {"a page", "<html><body>Not found</body></html>"},
      {"nothing", ""},
  };
}

/// The families of the three files above, each in every form.
inline std::vector<FalsePicture> FalsePictureFamilies() {
  std::vector<FalsePicture> pictures;
  for (const auto& [type, length] : kChunksBeforePixels) {
    const size_t whole = 12 + length;
    for (size_t cut = 1; cut < whole; ++cut) {
      pictures.push_back(
          {"a PNG cut inside a chunk before its pixels", PngCutInside(type, length, cut)});
    }
    std::string damaged = PngStart() + PngChunk(type, std::string(length, 'a'));
    damaged.back() ^= 1;
    pictures.push_back({"a PNG with a damaged chunk before its pixels",
                        damaged + PngChunk("IDAT", "") + PngChunk("IEND", "")});
  }
  for (const std::string_view hider : kFrameHiders) {
    pictures.push_back(
        {"a JPEG that hides a frame of 16384 x 16384", JpegHidingAFrame(hider, 16384, 16384)});
    pictures.push_back(
        {"a JPEG that hides a frame of 64 x 64 behind filler", JpegHidingAFrame(hider, 64, 64)});
  }
  pictures.push_back({"a JPEG of 127 true scans", ProgressiveJpeg(64, 64, Progression::Refined)});
  pictures.push_back(
      {"a JPEG of 101 repeated scans", ProgressiveJpeg(64, 64, Progression::Repeated, 101)});
  return pictures;
}

}  // namespace gb::test
