#include "engine/render/image.h"

#include <gmock/gmock.h>

#include "base/files.h"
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

TEST(ImageTest, ADownloadIsDecodedOnlyAsAPngOrAJpegOfABelievableSize) {
  for (const auto& [name, bytes] : test::FalsePictures()) {
    EXPECT_FALSE(Image::CheckDownloaded(bytes)) << name;
    EXPECT_FALSE(Image::DecodeDownloaded(bytes)) << name;
  }
  EXPECT_THAT(Image::DecodeDownloaded(test::PngDeclaring(16384, 16384)).GetError().message,
              HasSubstr("16384 x 16384"));
  for (const auto& [bytes, width, height] : {std::tuple(test::PngDeclaring(2048, 512), 2048, 512),
                                             {test::PngDeclaring(512, 2048, 0), 512, 2048},
                                             {test::JpegDeclaring(640, 256), 640, 256}}) {
    const Result<PictureHeader> header = Image::CheckDownloaded(bytes);
    ASSERT_TRUE(header);
    EXPECT_EQ(std::pair(header->width, header->height), std::pair(width, height));
  }

  Image image(3, 2);
  image.At(2, 0) = {10, 20, 30, 40};
  const std::string png = *image.EncodePng();
  EXPECT_TRUE(std::ranges::equal(Image::DecodeDownloaded(png)->Pixels(), image.Pixels()));
  EXPECT_FALSE(Image::DecodeDownloaded(png.substr(0, 40)));
  const Result<Image> jpeg = Image::DecodeDownloaded(test::kSmallJpeg);
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(std::pair(jpeg->Width(), jpeg->Height()), std::pair(4, 2));

  // Cut anywhere, neither is read past its end. Each piece has a block of its own size.
  for (const std::string& whole : {png, test::kSmallJpeg}) {
    for (size_t size = 0; size < whole.size(); ++size) {
      const std::vector<char> piece(whole.begin(), whole.begin() + static_cast<long>(size));
      (void)Image::DecodeDownloaded({piece.data(), piece.size()});
    }
  }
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
