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
  image.At(2, 0) = {10, 20, 30, 40};
  ASSERT_TRUE(image.SavePng(path));
  const TexturePtr whole = *Texture::Load(path);
  EXPECT_EQ(whole->Width(), 3);
  EXPECT_TRUE(std::ranges::equal(whole->Pixels().Pixels(), image.Pixels()));

  ASSERT_TRUE(WriteFile(path, ReadFile(path)->substr(0, 40)));
  EXPECT_THAT(Image::Load(path).GetError().message, HasSubstr(path));
  LogCapture log;
  EXPECT_EQ((*Texture::Load(path))->Pixels().Height(), 2);
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr(path)));
}

TEST(ImageTest, ADownloadIsDecodedOnlyAsAPngOrAJpegWithinTheDecodersLimits) {
  for (const auto& [name, bytes] : test::FalsePictures()) {
    EXPECT_FALSE(Image::DecodeDownloaded(bytes)) << name;
  }
  for (const auto& [name, bytes] : test::FalsePictureFamilies()) {
    EXPECT_FALSE(Image::DecodeDownloaded(bytes)) << name << ": " << testing::PrintToString(bytes);
  }
  EXPECT_THAT(Image::DecodeDownloaded(test::PngDeclaring(16384, 16384)).GetError().message,
              HasSubstr("more than a download may have"));
  EXPECT_THAT(Image::DecodeDownloaded(test::JpegHidingAHugeFrame()).GetError().message,
              HasSubstr("JPEG"));
  EXPECT_THAT(Image::DecodeDownloaded(test::JpegOfEndlessScans()).GetError().message,
              HasSubstr("scans"));
  EXPECT_THAT(Image::DecodeDownloaded(test::BaselineJpeg(2048, 513)).GetError().message,
              HasSubstr("2048 x 513"));

  // The largest that may come, and true pictures of every kind that the families imitate.
  Image wide(2048, 512, {10, 20, 30, 255});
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
    if (width == 0) {
      EXPECT_FALSE(image) << "a PNG without pixel data";
      continue;
    }
    ASSERT_TRUE(image) << width << " x " << height << ": " << image.GetError().message;
    EXPECT_EQ(std::pair(image->Width(), image->Height()), std::pair(width, height));
  }
  EXPECT_TRUE(std::ranges::equal(Image::DecodeDownloaded(png)->Pixels(), wide.Pixels()));

  // Cut anywhere before its end marker, or the CRC of its end chunk, none is taken, and none is
  // read past its end. Each piece has a block of its own size.
  Image small(7, 5);
  small.At(3, 2) = {10, 20, 30, 40};
  for (const auto& [whole, last] :
       {std::pair(*small.EncodePng(), 4), {test::kSmallJpeg, 2}, {progressive, 2}}) {
    for (size_t size = 0; size < whole.size(); ++size) {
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
  for (const DecodeBudget& budget : {DecodeBudget::For(-std::chrono::seconds(1)),
                                     DecodeBudget::For(std::chrono::hours(1), stop.get_token())}) {
    for (const std::string& bytes : {png, jpeg}) {
      EXPECT_THAT(Image::DecodeDownloaded(bytes, budget).GetError().message, HasSubstr("too long"));
    }
  }
  EXPECT_TRUE(Image::DecodeDownloaded(jpeg, DecodeBudget::For(std::chrono::hours(1))));
}

TEST_F(WorldTest, DownloadedPicturesArriveInALaterFrameAndOnlyForTheLiving) {
  const test::TemporaryFolder folder;
  const std::string path = folder.Path() + "/picture.png";
  ASSERT_TRUE(Image(3, 2).SavePng(path));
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
  gone.Reset();
  pictures.WaitUntilIdle();
  EXPECT_THAT(arrived, testing::IsEmpty());
  Step();
  EXPECT_THAT(arrived, ElementsAre("file 3", "bytes 3", "cut failed"));
}

TEST(ImageTest, CroppingBeyondTheEdgeFillsIn) {
  constexpr Color32 kInside{1, 1, 1, 1};
  constexpr Color32 kOutside{2, 2, 2, 2};
  const Image part = Image(2, 2, kInside).Cropped({1, -1, 2, 2}, kOutside);
  EXPECT_THAT(std::vector(part.Pixels().begin(), part.Pixels().end()),
              ElementsAre(kOutside, kOutside, kInside, kOutside));
}

}  // namespace
}  // namespace gb
