/*
 * Writes, reads and crops images, and checks that the decoder for downloads takes true pictures
 * within its limits and refuses the rest. Pictures come from temporary folders, from the encoder
 * or from helpers that build broken and oversized ones. Results carry either an image or an error,
 * and the tests look for a telling part of its message, so rewording the errors can break them.
 * The later tests put the same decoder under a time budget and behind DownloadedPictures, which
 * hands its results over in a frame.
 */
#include "engine/render/image.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/render/downloaded_pictures.h"
#include "engine/render/texture.h"
#include "support/false_pictures.h"
#include "support/temporary_folder.h"
#include "support/world_fixture.h"

namespace gb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ImageTest, APngKeepsItsPixelsAndADamagedOneIsNamed) {
  const test::TemporaryFolder folder;
  const std::string path = folder.Path() + "/picture.png";
  EXPECT_THAT(Texture::Load(path).GetError().message, HasSubstr(path));

  Image image(3, 2);
  // A colour that is partly transparent shows whether the way through the file and the texture
  // leaves the channels as they were.
  image.At(2, 0) = {10, 20, 30, 40};
  ASSERT_TRUE(image.SavePng(path));
  const TexturePtr whole = *Texture::Load(path);
  EXPECT_EQ(whole->Width(), 3);
  EXPECT_TRUE(std::ranges::equal(whole->Pixels().Pixels(), image.Pixels()));

  // The signature and the header chunk of a PNG take 33 bytes, so the size survives the cut and
  // the pixels do not. The image fails to load, whereas the texture still comes with the right
  // height and the damage goes to the log.
  ASSERT_TRUE(WriteFile(path, ReadFile(path)->substr(0, 40)));
  EXPECT_THAT(Image::Load(path).GetError().message, HasSubstr(path));
  LogCapture log;
  EXPECT_EQ((*Texture::Load(path))->Pixels().Height(), 2);
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr(path)));
}

// The decoder for downloads reads what the one for the game's own files reads, also of a picture
// whose rows come in the seven passes of an interlaced PNG, with a palette.
TEST(ImageTest, AnInterlacedPngDecodesAsTheGamesOwnDecoderReadsIt) {
  // The length is passed along because the data contains zero bytes, and without it the string
  // would end at the first of them.
  const std::string interlaced{
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x09\x00\x00\x00"
      "\x07"
      "\x08\x03\x00\x00\x01\x9a\x42\xa7\xc4\x00\x00\x00\xbd\x50\x4c\x54\x45\x00\x00\x00\xc4\xd8\x26"
      "\x38"
      "\x00\x00\x00\x24\x00\x70\x00\x00\x38\x24\x0e\x00\x48\x00\xa8\x00\x00\x70\x24\x1c\x38\x48\x1c"
      "\x00"
      "\x6c\x00\xe0\x00\x00\xa8\x24\x2a\x70\x48\x38\x38\x6c\x2a\x00\x90\x00\xe0\x24\x38\xa8\x48\x54"
      "\x70"
      "\x6c\x54\x38\x90\x38\x00\xb4\x00\xe0\x48\x70\xa8\x6c\x7e\x70\x90\x70\x38\xb4\x46\x00\xd8\x00"
      "\xe0"
      "\x6c\xa8\xa8\x90\xa8\x70\xb4\x8c\x38\xd8\x54\xe0\x90\xe0\xa8\xb4\xd2\x70\xd8\xa8\xe0\xb4\x18"
      "\xa8"
      "\xd8\xfc\x1c\x00\x00\xe0\xd8\x50\x54\x00\x00\x1c\x24\x07\x8c\x00\x00\x54\x24\x15\x1c\x48\x0e"
      "\xc4"
      "\x00\x00\x8c\x24\x23\x54\x48\x2a\x1c\x6c\x15\xc4\x24\x31\x8c\x48\x46\x54\x6c\x3f\x1c\x90\x1c"
      "\xc4"
      "\x48\x62\x8c\x6c\x69\x54\x90\x54\x1c\xb4\x23\xc4\x6c\x93\x8c\x90\x8c\x54\xb4\x69\x1c\xd8\x2a"
      "\xc4"
      "\x90\xc4\x8c\xb4\xaf\x54\xd8\x7e\xc4\xb4\xf5\x8c\xd8\xd2\x36\xf8\x26\xfe\x00\x00\x00\x54\x49"
      "\x44"
      "\x41\x54\x08\x99\x05\xc1\x87\x02\x42\x00\x00\x05\xc0\x67\xcb\x4a\x56\xd9\x51\x59\x59\x45\xd9"
      "\xfe"
      "\xff\xb3\xdc\x01\x22\x68\x9c\xaf\x01\x48\x0e\xba\x0b\xf6\x24\x5f\x4c\xd8\xfe\x3d\x7e\xe2\xf1"
      "\x4a"
      "\x0b\xe4\x65\xf3\xc5\xa7\x1f\x66\x4c\xeb\x4e\x80\x4a\x98\x8c\x7f\x4b\xb5\x0a\xa1\x52\x5a\xad"
      "\xb3"
      "\xfe\x0e\x8c\xdf\x6d\xf4\x96\x70\x8b\x0e\xf0\x98\x07\xa2\x88\xe0\x04\xe1\x00\x00\x00\x00\x49"
      "\x45"
      "\x4e\x44\xae\x42\x60\x82",
      342};
  const test::TemporaryFolder folder;
  const std::string path = folder.Path() + "/interlaced.png";
  ASSERT_TRUE(WriteFile(path, interlaced));
  const Result<Image> own = Image::Load(path);
  const Result<Image> downloaded = Image::DecodeDownloaded(interlaced);
  ASSERT_TRUE(own);
  ASSERT_TRUE(downloaded) << downloaded.GetError().message;
  EXPECT_EQ(downloaded->Width(), 9);
  EXPECT_EQ(downloaded->Height(), 7);
  EXPECT_TRUE(std::ranges::equal(downloaded->Pixels(), own->Pixels()));
}

TEST(ImageTest, ADownloadIsDecodedOnlyAsAPngOrAJpegWithinTheDecodersLimits) {
  for (const auto& [name, bytes] : test::FalsePictures()) {
    EXPECT_FALSE(Image::DecodeDownloaded(bytes)) << name;
  }
  for (const auto& [name, bytes] : test::FalsePictureFamilies()) {
    EXPECT_FALSE(Image::DecodeDownloaded(bytes)) << name << ": " << testing::PrintToString(bytes);
  }
  // Checking the message as well as the failure shows that the intended rule refused the picture
  // and not some other error met on the way.
  EXPECT_THAT(Image::DecodeDownloaded(test::PngDeclaring(16384, 16384)).GetError().message,
              HasSubstr("more than a download may have"));
  EXPECT_THAT(Image::DecodeDownloaded(test::JpegHidingAHugeFrame()).GetError().message,
              HasSubstr("JPEG"));
  EXPECT_THAT(Image::DecodeDownloaded(test::JpegOfEndlessScans()).GetError().message,
              HasSubstr("scans"));
  // One row too many: 2048 x 512 is 1,048,576 pixels, the same as 1024 x 1024 and 512 x 2048,
  // which are all accepted below.
  EXPECT_THAT(Image::DecodeDownloaded(test::BaselineJpeg(2048, 513)).GetError().message,
              HasSubstr("2048 x 513"));

  // The largest that may come, and true pictures of every kind that the families imitate.
  Image wide(2048, 512, {10, 20, 30, 255});
  // The very last pixel differs from the rest, so the comparison at the end would notice a picture
  // that was not decoded to its end.
  wide.At(2047, 511) = {1, 2, 3, 4};
  const std::string png = *wide.EncodePng();
  const std::string progressive = test::ProgressiveJpeg(64, 48, test::Progression::Spectral);
  const std::string repeated = test::ProgressiveJpeg(64, 48, test::Progression::Repeated, 99);
  for (const auto& [bytes, width, height] :
       {std::tuple(png, 2048, 512),
        {test::BaselineJpeg(512, 2048), 512, 2048},
        {test::BaselineJpeg(1024, 1024), 1024, 1024},
        {progressive, 64, 48},
        {repeated, 64, 48},
        {test::kSmallJpeg, 4, 2},
        {test::PngStart() + test::PngChunk("tEXt", "Comment") + test::PngChunk("IDAT", "") +
             test::PngChunk("IEND", ""),
         0, 0}}) {
    const Result<Image> image = Image::DecodeDownloaded(bytes);
    // A width of 0 marks the row that must be refused. It is well formed but its data chunk is
    // empty.
    if (width == 0) {
      EXPECT_FALSE(image) << "a PNG without pixel data";
      continue;
    }
    ASSERT_TRUE(image) << width << " x " << height << ": " << image.GetError().message;
    EXPECT_EQ(std::pair(image->Width(), image->Height()), std::pair(width, height));
  }
  EXPECT_TRUE(std::ranges::equal(Image::DecodeDownloaded(png)->Pixels(), wide.Pixels()));

  // Cut anywhere before its end marker, none is taken, nor a PNG cut anywhere at all, and none is
  // read past its end. Each piece has a block of its own size.
  Image small(7, 5);
  small.At(3, 2) = {10, 20, 30, 40};
  // The second value is how many bytes may be missing before a refusal is required. The end marker
  // of a JPEG is two bytes long, so a piece that has everything before it may pass, while for a
  // PNG the 0 lets no piece pass.
  for (const auto& [whole, last] :
       {std::pair(*small.EncodePng(), 0), {test::kSmallJpeg, 2}, {progressive, 2}}) {
    for (size_t size = 0; size < whole.size(); ++size) {
      // With a copy of exactly this size, a read past the end leaves the allocation, where a
      // memory checker can notice it. A view into the whole string would hide it. The first piece
      // is empty.
      const std::vector<char> piece(whole.begin(), whole.begin() + static_cast<long>(size));
      const Result<Image> image = Image::DecodeDownloaded({piece.data(), piece.size()});
      EXPECT_TRUE(!image || size + last >= whole.size()) << size << " of " << whole.size();
    }
  }
}

TEST(ImageTest, ASpentBudgetStopsTheDecoding) {
  const std::string png = *Image(256, 256).EncodePng();
  const std::string jpeg = test::ProgressiveJpeg(256, 256, test::Progression::Spectral);
  std::stop_source stop;
  stop.request_stop();
  // The first budget has run out before it starts. The second has an hour left but its stop has
  // been requested, and both must end with the same message.
  for (const DecodeBudget& budget : {DecodeBudget::For(-std::chrono::seconds(1)),
                                     DecodeBudget::For(std::chrono::hours(1), stop.get_token())}) {
    for (const std::string& bytes : {png, jpeg}) {
      EXPECT_THAT(Image::DecodeDownloaded(bytes, budget).GetError().message, HasSubstr("too long"));
    }
  }
  // The same JPEG passes with time to spare, so the refusals above came from the budget and not
  // from the picture.
  EXPECT_TRUE(Image::DecodeDownloaded(jpeg, DecodeBudget::For(std::chrono::hours(1))));
}

TEST_F(WorldTest, DownloadedPicturesArriveInALaterFrameAndOnlyForTheLiving) {
  const test::TemporaryFolder folder;
  const std::string path = folder.Path() + "/picture.png";
  ASSERT_TRUE(Image(3, 2).SavePng(path));
  // Declared before the two scopes and so destroyed after them, because the handlers keep a
  // reference to it.
  std::vector<std::string> arrived;
  LifetimeScope alive;
  LifetimeScope gone;
  DownloadedPictures& pictures = DownloadedPictures::Current();
  const auto note = [&arrived](std::string name) {
    return [&arrived, name](Result<Image> image) {
      arrived.push_back(name + (image ? " " + std::to_string(image->Width()) : " failed"));
    };
  };
  pictures.Decode(path, alive, note("file"));
  pictures.DecodeBytes(*ReadFile(path), alive, note("bytes"));
  pictures.DecodeBytes(test::kPngCutInsideText, alive, note("cut"));
  pictures.Decode(path, gone, note("gone"));
  // The scope ends while its request may be waiting, running or done, and in none of these cases
  // may its handler be called.
  gone.Reset();
  // Even with the decoding finished nothing has arrived yet, since handlers run within a step.
  // They run in the order of the requests, and a failed picture is reported like any other.
  pictures.WaitUntilIdle();
  EXPECT_THAT(arrived, testing::IsEmpty());
  Step();
  EXPECT_THAT(arrived, ElementsAre("file 3", "bytes 3", "cut failed"));
}

TEST(ImageTest, CroppingBeyondTheEdgeFillsIn) {
  constexpr Color32 kInside{1, 1, 1, 1};
  constexpr Color32 kOutside{2, 2, 2, 2};
  // The rectangle covers columns 1 and 2 and rows -1 and 0. Row -1 is outside altogether, and of
  // row 0 only column 1 exists, so the third of the four pixels is the one from the image.
  const Image part = Image(2, 2, kInside).Cropped({1, -1, 2, 2}, kOutside);
  EXPECT_THAT(std::vector(part.Pixels().begin(), part.Pixels().end()),
              ElementsAre(kOutside, kOutside, kInside, kOutside));
}

}  // namespace
}  // namespace gb
