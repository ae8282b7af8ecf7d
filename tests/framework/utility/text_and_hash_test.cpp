/*
 * Compares the hashing, Base64, id and text helpers with fixed expected values. The cases lean on
 * edges: padding, carries past the last letter, and characters outside ASCII.
 */
#include <gtest/gtest.h>

#include "framework/utility/cryptography_utility.h"
#include "framework/utility/simple_guid.h"
#include "framework/utility/text_utility.h"

namespace gb::Vorlen {
namespace {

TEST(CryptographyUtility, MatchesThePublishedValues) {
  EXPECT_EQ(CryptographyUtility::MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(CryptographyUtility::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  for (const auto& [bytes, text] :
       {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(CryptographyUtility::ToBase64(bytes), text);
    EXPECT_EQ(CryptographyUtility::FromBase64(text), bytes);
  }
  // Covers a missing padding character, padding alone, a foreign character, and padding before a
  // letter.
  for (const char* malformed : {"Zg=", "====", "Z!==", "Z=g="}) {
    EXPECT_EQ(CryptographyUtility::FromBase64(malformed), std::nullopt) << malformed;
  }
}

TEST(SimpleGuid, CountsThroughItsAlphabet) {
  // The alphabet runs 0-9, A-Z, a-z, and z carries to the left: a0z becomes a10, and zz grows to
  // 000. A character outside the alphabet turns into 0 when a carry reaches it.
  for (const auto& [previous, next] :
       {std::pair("", "0"), {"9", "A"}, {"Z", "a"}, {"a0z", "a10"}, {"zz", "000"}, {"-z", "00"}}) {
    EXPECT_EQ(SimpleGuid::NextGuid(previous), next);
  }
  EXPECT_EQ(SimpleGuid::NextGuidOfLength("zz", 4), "0000");
  // The successor of zzzz would need a fifth character, so the length cannot be kept.
  EXPECT_THROW(SimpleGuid::NextGuidOfLength("zzzz", 4), std::length_error);
  EXPECT_NE(SimpleGuid::NewGuid(16), SimpleGuid::NewGuid(16));
}

TEST(TextUtility, KnowsCaseAndDirectionBeyondAscii) {
  EXPECT_EQ(TextUtility::ToCase("żółw", TextCaseFormat::UpperCase), "ŻÓŁW");
  // Outer and repeated spaces go, and each full stop starts a new sentence.
  EXPECT_EQ(TextUtility::ToSentenceCase(" hello WORLD. él ES. ."), "Hello world. Él es..");
  EXPECT_EQ(TextUtility::ToTitleCase("it's AN über-mug"), "It's An Über-Mug");
  EXPECT_TRUE(TextUtility::IsAnyCharacterRightToLeft("abc\u05D0"));
  // An Arabic-Indic digit does not make a text right-to-left, though the Hebrew letter above does.
  EXPECT_FALSE(TextUtility::IsAnyCharacterRightToLeft("abc\u0660😀"));
}

}  // namespace
}  // namespace gb::Vorlen
