/*
 * Pins the binary save format byte by byte. ExpectForm writes a value, compares it with a
 * hand-written listing and reads that listing back, so writer and reader cannot drift together
 * unnoticed. ExpectRefused covers input the reader must reject with SaveFormatError, and the last
 * test does the same for the Base64 text around the bytes.
 */
#include "core/save/format/Codec.h"

#include <gtest/gtest.h>

#include "core/save/Bytes.h"
#include "core/save/format/Base64.h"
#include "core/types/Birthday.h"
#include "core/types/ShoppingTimeType.h"

namespace {

// The reader works on the caller's bytes, which outlive this call even when they are a temporary.
template <class T>
T Decoded(const std::string& bytes) {
  MsgPackReader in(bytes);
  return DecodeNew<T>(in);
}

/// Both directions, against bytes written out by hand.
template <class T>
void ExpectForm(const T& value, const std::string& listing) {
  MsgPackWriter out;
  Encode(out, value);
  // The listing is cut to 60 characters in messages because some texts here are 65536 characters
  // long.
  EXPECT_EQ(out.TakeBytes(), Bytes(listing)) << listing.substr(0, 60);
  EXPECT_TRUE(Decoded<T>(Bytes(listing)) == value) << listing.substr(0, 60);
}

template <class T>
void ExpectRefused(std::string_view listing) {
  EXPECT_THROW(Decoded<T>(Bytes(listing)), SaveFormatError) << listing;
}

// The type picks the family of headers and the value picks the size: 128 as an int is d1 00 80, as
// an unsigned number cc 80. Signed 64-bit values take all eight bytes even for 5, though shorter
// signed forms such as d0 df are read too.
TEST(Codec, NumbersTakeTheFormsOfTheirType) {
  const std::pair<int, const char*> integers[] = {
      {0, "00"},
      {127, "7f"},
      {128, "d1 00 80"},
      {255, "d1 00 ff"},
      {32767, "d1 7f ff"},
      {32768, "d2 00 00 80 00"},
      {40000, "d2 00 00 9c 40"},
      {-1, "ff"},
      {-32, "e0"},
      {-33, "d0 df"},
      {-128, "d0 80"},
      {-129, "d1 ff 7f"},
      {-32768, "d1 80 00"},
      {-32769, "d2 ff ff 7f ff"},
  };
  for (const auto& [value, listing] : integers) ExpectForm(value, listing);

  const std::pair<std::uint64_t, const char*> unsignedIntegers[] = {
      {127, "7f"},
      {128, "cc 80"},
      {256, "cd 01 00"},
      {65536, "ce 00 01 00 00"},
      {1ull << 32, "cf 00 00 00 01 00 00 00 00"},
  };
  for (const auto& [value, listing] : unsignedIntegers) ExpectForm(value, listing);

  ExpectForm(std::int64_t{5}, "d3 00 00 00 00 00 00 00 05");
  EXPECT_EQ(Decoded<std::int64_t>(Bytes("d0 df")), -33);
  ExpectForm(1.5f, "ca 3f c0 00 00");
  ExpectForm(-2.0, "cb c0 00 00 00 00 00 00 00");
}

// Lengths are in bytes, so one kana counts 3. Up to 31 the length sits in the first byte; 32 goes
// straight to the two-byte da header. A broken UTF-8 byte is read as the replacement character.
TEST(Codec, TextCountsBytesAndHasNoEightBitHeader) {
  ExpectForm(std::string("な"), "a3 e3 81 aa");
  const std::pair<int, std::string> headers[] = {
      {31, "bf"}, {32, "da 00 20"}, {65535, "da ff ff"}, {65536, "db 00 01 00 00"}};
  for (const auto& [length, header] : headers) {
    const std::string text(length, 'x');
    ExpectForm(text, header + " '" + text + "'");
  }
  EXPECT_EQ(Decoded<std::string>(Bytes("a2 41 ff")), "A\uFFFD");
}

// A dictionary has an array header that counts pairs: 92 is followed by four values. If a key
// comes twice, the later value wins.
TEST(Codec, CollectionsKeepInsertionOrderAndDictionariesCountPairs) {
  ExpectForm(std::vector{true, false}, "92 c3 c2");
  ExpectForm(std::array<int, 16>{}, "dc 00 10 00000000 00000000 00000000 00000000");
  ExpectForm(OrderedSet{9, 1, 5}, "93 09 01 05");
  ExpectForm(OrderedMap<int, int>{}, "90");
  ExpectForm(OrderedMap<int, int>{{7, 300}, {5, 2}}, "92 07 d1 01 2c 05 02");
  ExpectForm(std::optional<std::vector<int>>{}, "c0");
  EXPECT_EQ((Decoded<OrderedMap<int, int>>(Bytes("92 03 04 03 09")).Get(3)), 9);
}

// The kind of a date sits in the top two bits above its ticks: 258 is 01 02, and Local adds 80 in
// the first byte, Utc 40. The key is also read without its underscore.
TEST(Codec, EnumsDatesAndRecordsAreMaps) {
  ExpectForm(ShoppingTimeType::Middle, "81 a7'value__' 01");
  ExpectForm(DateTime(), "81 a9'_dateData' 00");
  ExpectForm(DateTime::FromTicks(258, DateKind::Local), "81 a9'_dateData' cf 80 00 00 00 00 00 01 02");
  ExpectForm(TimeSpan{-2}, "81 a6'_ticks' d3 ff ff ff ff ff ff ff fe");
  ExpectForm(Birthday{2000, 1, 31}, "83 a4'year' d1 07 d0 a5'month' 01 a3'day' 1f");
  EXPECT_EQ(Decoded<DateTime>(Bytes("81 a8'dateData' cf 40 00 00 00 00 00 00 01")).kind(), DateKind::Utc);
}

// The missing month becomes 0, although a new Birthday holds -1 there. The bytes after the map are
// ignored.
TEST(Codec, FieldsComeInAnyOrderAndAMissingOneIsZeroNotItsDefault) {
  EXPECT_EQ(Decoded<Birthday>(Bytes("82 a3'day' 02 a4'year' 01  ff ff")), (Birthday{1, 0, 2}));
}

// The listings mix wrong types, cut-off input, unknown field names and huge counts. A count far
// beyond the bytes that follow must end in SaveFormatError too, rather than in an attempt to
// allocate that much.
TEST(Codec, RefusesWhatTheWriterNeverProduces) {
  for (const char* listing : {"", "c0", "c2", "cc 01", "d1 00", "d3 00 00 00 00 00 00 00 01"})
    ExpectRefused<int>(listing);
  for (const char* listing : {"81 a1'x' 00", "81 01 00", "82 a3'day' 01", "90", "df ff ff ff ff"})
    ExpectRefused<Birthday>(listing);
  ExpectRefused<bool>("01");
  ExpectRefused<float>("cb 00 00 00 00 00 00 00 00");
  ExpectRefused<std::string>("d9 01 41");
  ExpectRefused<std::string>("db ff ff ff ff 41");
  ExpectRefused<std::vector<int>>("dd 7f ff ff ff 01");
  ExpectRefused<DateTime>("81 a6'_ticks' 00");
}

TEST(Base64, PadsAndRefusesOtherText) {
  const std::pair<std::string, std::string> pairs[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
  for (const auto& [bytes, text] : pairs) {
    EXPECT_EQ(Base64::Encode(bytes), text);
    EXPECT_EQ(Base64::Decode(text), bytes);
  }
  // In turn: padding left out, too much padding, a letter after the padding, and a character from
  // the URL alphabet.
  for (const char* text : {"Zg", "Z===", "Zg=A", "Zm-v"})
    EXPECT_THROW(Base64::Decode(text), SaveFormatError) << text;
}

}  // namespace
