/*
 * Tests the save files from their exact bytes up to the rules of the game data in them. The
 * fixture starts each test with a new game; tests change it through the data classes or by JSON
 * path, then compare bytes, JSON or getters. Loading goes through Base64 into the same accessors,
 * which is where damaged or incomplete data is mended. Data objects are reached through saves, so
 * InitAllData or a load comes before the values that a test relies on.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "core/save/Bytes.h"
#include "core/save/SaveJson.h"
#include "core/save/SaveManager.h"
#include "core/types/ServerClock.h"
#include "support/LateGameSave.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

// No test passes this clock to the save data: having one alive is enough for the server time to
// become available. Its time stands still, so dates derived from it can be compared exactly.
struct FixedServerClock : ServerClock {
  DateTime now{2026, 5, 1, 12};
  bool HasServerTime() const override { return true; }
  DateTime ServerTime() const override { return now; }
};

class SaveDataTest : public testing::Test {
protected:
  // The members are built before this body runs, so the new game is set up with the test tables
  // already in place.
  SaveDataTest() { saves.InitAllData(); }

  std::string BytesOf(SaveFile file) { return saves.accessor(file).ToBytes(); }
  void Load(SaveFile file, std::string_view listing) {
    saves.accessor(file).LoadFromBase64(Base64::Encode(Bytes(listing)));
  }
  // Encodes a file and loads it back into the same object, so that the repairs made on loading are
  // applied to the current state.
  void Reload(SaveFile file) { saves.accessor(file).LoadFromBase64(saves.accessor(file).ToBase64()); }
  // Returns JSON text, so strings and enum names come with their quotes.
  std::string Get(std::string_view path) { return SaveJson::Get(saves, path).dump(); }
  void Set(std::string_view path, std::string_view json) { SaveJson::Set(saves, path, Json::parse(json)); }

  // Declared before saves, so the tables are built first and destroyed last.
  SaveTestTables tables;
  SaveManager saves{"unused"};
};

// Names, order and number forms of the fields are all part of the format, so renaming or moving a
// field, or changing a starting value, fails here.
TEST_F(SaveDataTest, NewFilesAreByteForByteWhatOtherPlayersExpect) {
  const std::string never = " 81 a9'_dateData' 00 ";
  const std::string zero = " 81 a7'value__' 00 ";
  // The name in af has five kana of three bytes each, 15 in all. The birthday starts as three
  // times -1, written ff.
  EXPECT_EQ(BytesOf(SaveFile::User),
            Bytes("8f a6'userId' a0 a8'userName' af'ななしさん' ae'approvePrivacy' c2 a6'rcodes' 90"
                  "a8'birthday' 83 a4'year' ff a5'month' ff a3'day' ff ac'skipBirthday' c2 a5'likes' 00"
                  "a8'follower' 00 ae'hasNameChanged' c2 ab'muteUserIds' 90 a9'startDate'" +
                  never + "af'lastShowAppOpen'" + never +
                  "a6'iconId' 00 af'friendshipValue' 90 ac'publicUpload' c2"));
  // A new player has 1000 coins, d1 03 e8, and a stamina of 40, hexadecimal 28.
  EXPECT_EQ(BytesOf(SaveFile::InPlay),
            Bytes("86 a4'coin' d1 03 e8 ac'heartStamina' 28 aa'feverHeart' 00 aa'feverStock' 00"
                  "aa'_qorvGuage' 00 b5'hasRewardReceivedTime'" +
                  never));
  // The name questionnairePresentExecutedKeys has 32 characters, one more than fits in a
  // single-byte header, hence da 00 20.
  EXPECT_EQ(BytesOf(SaveFile::Flag),
            Bytes("8a a6'_flags' 90 a3'_ch' 91 a4'01_L' a3'_fr' 92 00 04 a4'_ukt' 90 a3'_kt' 90"
                  "a3'_ic' 95 00 01 02 03 04 b4'newsGiftReceivedKeys' 90 a8'strFlags' 90"
                  "da 00 20 'questionnairePresentExecutedKeys' 90 ad'sugorokuFlags' 90"));
  // Indexes and ids that point at nothing are -1, written ff. The lesson info is nil because no
  // training is running.
  EXPECT_EQ(
      BytesOf(SaveFile::State),
      Bytes("8d ac'currentState'" + zero +
            "a4'main' 82 ac'stockedHeart' 00 a7'isLogin' c2"
            "a6'select' 85 a9'paramType'" +
            zero +
            "ac'vorlaIndexes' 90 ad'useFeverVorla' c2"
            "ae'useQorvGlasses' c2 b0'useShowParameter' c2 a8'reaction' 81 ae'currentVorlaId' ff"
            "a6'evolve' 83 aa'currentKey' a0 a7'nextKey' a0 a5'isNew' c2"
            "a8'graduate' 85 a5'pdKey' ff af'gradQorvWordKey' ff aa'gradQorvId' ff a5'isNew' c2"
            "af'trashCharaIndex' ff a6'layout' 81 ab'furnitureId' ff"
            "a8'training' 83 a4'type' 81 a7'value__' ff ac'leftTimeSpan' 81 a6'_ticks' d3 0000000000000000"
            "a4'info' c0 a8'tutorial' 81 ab'currentType'" +
            zero + "ab'trainingEnd' 81 ac'trainingType'" + zero +
            "aa'charaFocus' 81 ae'characterIndex' ff a7'present' 82 a6'giftId' ff af'passedMilestone' c2"
            "a6'friend' 82 a9'backendId' a0 a8'isRandom' c2"));

  saves.chara().AddNewCharacter(true);
  // A pet has 16 fields, one more than the short map header can count, hence de 00 10. The lists
  // of eaten and worn things start as nil, not as empty lists.
  EXPECT_EQ(BytesOf(SaveFile::Chara),
            Bytes("85 a6'_total' 01 a4'_all' 91 de 00 10 ad'charaNickName' ac'NO_NICK_NAME'"
                  "b0'hasCharaNickName' c2 a3'idx' 00 a2'tg' c3 a5'param' 81 a1'v' 95 00 00 00 00 00"
                  "a2'_p' 00 a4'_key' a4'01_L' a4'_ids' c0 a5'inBox' c2 a6'likeId' 00 a7'_accIds' c0"
                  "a4'love' 00 a9'recLoveLv' 00 aa'nicknameId' 00 ab'hasNickname' c2 a3'acc' c0"
                  "a2'kc' 00 a2'tk' 00 b2'recentEatQorvTypes' 90"));
}

TEST_F(SaveDataTest, SoAreTheFilesOfProgressAndPossessions) {
  const auto date = [](std::string key) { return key + " 81 a9'_dateData' 00 "; };
  // Builds the listing of an enum field, by default with the value 0. The key may carry more than
  // a name, as with vorlaStocks, where the header of the list is part of it.
  const auto choice = [](std::string key, const char* value = "00") {
    return key + " 81 a7'value__' " + value + " ";
  };
  // Repeats a listing for lists whose entries are all alike, such as the 100 item counts.
  const auto times = [](int count, const std::string& listing) {
    return fmt::format("{}", fmt::join(std::vector(count, listing), " "));
  };

  const std::string shop =
      "a4'shop' 87 ae'levelOfFunRoom' 00 af'levelOfRichRoom' 00 af'levelOfNiceRoom' 00 ae'levelOfBigRoom' 00"
      "aa'levelOfBox' 00 af'levelOfFingerUp' 00 b3'levelOfFavoriteList' 00";
  // The starting values are hexadecimal here: 64 is 100, 14 is 20, 0a is 10, 28 is 40 and 32 is
  // 50.
  const std::string passive =
      "a7'passive' 89 af'qorvGuagePerTap' 64 ac'guagePerKTap' 14 b2'guagePercentPerTap' 00 ab'coinPercent' 00"
      "af'maxSizeOfPlaces' 0a ad'maxSizeOfRoom' 0a ac'maxSizeOfBox' 0a af'maxHeartStamina' 28"
      "af'maxFavoriteList' 32";
  const std::string mission =
      "a7'mission' de 00 10 b0'numberOfShopping' 00 b0'numberOfHeartTap' 00 b1'numberOfFurBought' 00"
      "b1'numberOfLoginDays' 00 b0'numberOfTraining' 00 b3'numberOfFortuneDraw' 00"
      "a6'status' 91 d1 27 10 81 a7'value__' 02 b0'ev2sizeOfCandies' 90 b6'event_NumberOfEatVorla' 00"
      "b8'event_NumberOfGoShopping' 00 b7'event_NumberOfFeverTime' 00 b6'event_NumberOfSendGift' 00"
      "bb'event_NumberOfLoveAffection' 00 b3'event_NumberOfLikes' 00 b2'graduatedParamType' 91 03 01"
      "b1'graduatedCharaKey' 91 a5'05_LD' 01";
  const std::string cards =
      "aa'dailyBonus' de 00 17 ac'numberOfLaps' 00 b3'numberOfSpecialLaps' 00 b2'numberOfIapGemLaps' 00"
      "b3'numberOf2000DayLaps' 00" +
      date("af'lastReceiveDate'") + date("b5'lastIapGemReceiveDate'") + choice("ab'currentRank'") +
      choice("b2'currentSpecialRank'") + choice("b1'currentIapGemRank'", "04") +
      choice("b2'current2000DayRank'") +
      "ac'nextRankLaps' ff b3'nextSpecialRankLaps' ff b2'nextIapGemRankLaps' 04 b3'next2000DayRankLaps' ff"
      "ac'currentIndex' 00 b3'currentSpecialIndex' 00 b2'currentIapGemIndex' 00 b3'current2000DayIndex' 00"
      "ae'dailyBonusLaps' 90 b6'dailyBonusReceiveDates' 90 b6'dailyBonusCurrentRanks' 90"
      "be'dailyBonusNextRankRequiredLaps' 90 b6'dailyBonusCurrentIndex' 90";
  const std::string errand = "a8'shopping' 85 ae'characterIndex' ff" + choice("a8'timeType'") +
                             date("aa'finishDate'") + date("af'timeSavableDate'") + "ac'skippedByAds' c2";
  const std::string board =
      "a8'sugoroku' 88 a6'lapNum' 00 b9'indexOfCurrentStandSquare' 00 b2'currentDiceFaceNum' ff"
      "b6'indexOfDepartureSquare' ff ab'paymentKind' 00 aa'paidAmount' 00 aa'paidPayGem' 00"
      "ab'paidEventId' 00";
  // One entry is put in each of these maps so that the form of their keys is pinned as well: 10000
  // becomes d1 27 10 and 05_LD a text. An empty map would show only 90.
  Set("play.mission",
      R"({"status": {"10000": 2}, "graduatedParamType": {"3": 1}, "graduatedCharaKey": {"05_LD": 1}})");
  EXPECT_EQ(BytesOf(SaveFile::Play),
            Bytes("87" + shop + passive + "a8'rankData' 82 a8'qorvRank' 01 a5'_left' 01" + mission + cards +
                  errand + board));

  // These three calls fill collections that would otherwise be empty. The purchase 322 appears as
  // d1 01 42, and the date stored under 23 follows the key 17.
  saves.item().vorlaStocks = {ParamType::LLL};
  saves.item().BuyShopItem(322);
  saves.item().AddFortuneAdsDateTime(23, {});
  EXPECT_EQ(
      BytesOf(SaveFile::Item),
      Bytes("de 00 16 a4'_gem' 00 a7'_paygem' 00 a5'_used' 00" + choice("ab'vorlaStocks' 91", "d1 04 21") +
            "af'sizeOfFurniture' 90 ab'bufLeftSecs' 94 00 00 00 00 ae'bufPurchaseNum' 94 00 00 00 00"
            "ad'numberOfItems' dc 00 64" +
            times(100, "00") + date("ae'skillReuseDate'") +
            "aa'cntOfSkill' 00 b1'shopBoughtItemIds' 91 d1 01 42" + date("af'adsGemReuseDate'") +
            "af'sizeOfCharaGift' 90" + date("b1'adsEventReuseDate'") +
            "b1'sizeOfEventTicket' 90 ac'isAdsRemoved' c2" + date("b0'adsCoinReuseDate'") +
            date("b1'adsOtherReuseDate'") + date("b3'adsFortuneReuseDate' 91 17") +
            "b3'sizeOfFortuneTicket' 00 b1'numberOfGoldStock' 00 ae'sizeOfDiceCard' 90"));

  // The three daily item ids start at -1, and autoServicesLogin is the one setting that starts
  // switched on.
  EXPECT_EQ(BytesOf(SaveFile::Cached),
            Bytes("8d ac'dailyMission' 88 a8'charaTap' 00 a8'playTime' 00 a8'shopping' 00 a3'eat' 00"
                  "a5'share' 00 a6'status' 97" +
                  times(7, choice("")) +
                  "a5'visit' 00 b1'hodgepodgeFortune' 00"
                  "a5'badge' 83 ac'viewedLayout' c2 ac'viewedConfig' c2 b0'_viewedCharaKeys' 90"
                  "a6'config' 85 a7'muteBgm' c2 a6'muteSE' c2 b0'muteNotification' c2 ac'muteRndVisit' c2"
                  "b1'autoServicesLogin' c3 a8'newsKeys' 90 ac'dailyItemIds' 93 ff ff ff"
                  "b1'isDailyItemBought' 93 c2 c2 c2 b7'numberOfEventItemBought' 90 b1'numberOfSentLikes' 90"
                  "aa'recentNews' 00 ae'visitedUserIds' 90 b4'fortuneNoneQorvTimes' 90"
                  "da 00 22 'fortuneNoneGuaranteeUltraRareTimes' 90 b5'numberOfAdsItemBought' 90"));
  EXPECT_EQ(BytesOf(SaveFile::Analytics), Bytes("82 b1'numberOfAdPressed' 00 ad'numberOfLogin' 00"));
}

TEST_F(SaveDataTest, SoAreALessonAnOutfitAndTheRoomNews) {
  saves.state().training.Start(TrainingType::DJ);
  // The remaining time is 35a4e900 or 900,000,000 ticks of 100 nanoseconds, which is 90 seconds
  // and agrees with the 5a in totalSecs. The info that was nil in a new file is now a map of 11
  // fields.
  EXPECT_THAT(BytesOf(SaveFile::State),
              HasSubstr(Bytes("a6'_ticks' d3 0000000035a4e900 a4'info' 8b a4'name' a2'dj'"
                              "a4'type' 81 a7'value__' 03 a9'paramType' 81 a7'value__' 00 a9'totalSecs' 5a"
                              "aa'iconCircle' 80 a9'iconAlpha' 80 ac'requiredCoin' 00 ac'requiredRank' 00"
                              "ab'description' a0 aa'endMessage' a0 b0'titleDescription' a0 a8'tutorial'")));

  const auto pet = saves.chara().AddNewCharacter(true);
  pet->MemoizeTryingAccInfo(std::make_shared<TryingAccessoryInfo>(2));
  const std::string news = MsgPackSerializer::Serialize(RoomNewsData{pet});
  EXPECT_THAT(news, StartsWith(Bytes("81 ad'lastCharaData' de 00 10")));
  // The outfit is the last of the pet's 16 fields, so it must end the message. Both of its slots
  // are still empty, ff ff.
  EXPECT_THAT(news, testing::EndsWith(Bytes("a3'acc' 81 a9'loc2accId' 92 ff ff")));
}

// The dump is taken before any file is reloaded, so a value lost or mended in a valid save shows
// up as a difference.
TEST_F(SaveDataTest, ALateGameComesBackUnchanged) {
  FillLateGame(saves, 20);
  const Json before = SaveJson::Dump(saves);
  for (const SaveFile file : AllSaveFiles) Reload(file);
  EXPECT_EQ(SaveJson::Dump(saves), before);
}

// Fields missing from a file are read as zero, so loading has to tell which zeros are fine: coins
// stay 0, but a birthday goes back to -1 and a rank to 1. Values out of range move to the nearest
// limit, as rank 999 becomes 130 and timeType -1 becomes Short. Lists of fixed length are filled
// up or cut, so 1, 2 becomes 1, 2, 0, 0. The list _ic is restored only when it is absent; an empty
// one stays empty.
TEST_F(SaveDataTest, RepairMendsWhatAFileLacksOrGetsWrong) {
  const struct {
    const char *listing, *path, *expected;
  } cases[] = {
      {"80", "user.birthday.year", "-1"},
      {"80", "inplay.coin", "0"},
      {"81 aa'_qorvGuage' fb", "inplay._qorvGuage", "0"},
      {"80", "play.rankData", R"({"qorvRank":1,"_left":1})"},
      {"81 a8'rankData' 81 a8'qorvRank' d1 03 e7", "play.rankData.qorvRank", "130"},
      {"81 a8'rankData' 81 a8'qorvRank' 00", "play.rankData.qorvRank", "1"},
      {"81 aa'dailyBonus' c0", "play.dailyBonus.nextIapGemRankLaps", "4"},
      {"80", "play.sugoroku.currentDiceFaceNum", "-1"},
      // A turn saved before its payment was kept hands nothing back.
      {"81 a8'sugoroku' 82 b2'currentDiceFaceNum' 03 b6'indexOfDepartureSquare' 02",
       "play.sugoroku.paymentKind", "0"},
      {"81 a8'shopping' 81 a8'timeType' 81 a7'value__' 07", "play.shopping.timeType", R"("Long")"},
      {"81 a8'shopping' 81 a8'timeType' 81 a7'value__' ff", "play.shopping.timeType", R"("Short")"},
      {"81 a7'passive' 81 ac'guagePerKTap' 05", "play.passive.guagePerKTap", "10"},
      {"81 a7'passive' 80", "play.passive.maxSizeOfPlaces", "10"},
      {"81 a7'mission' 81 b0'ev2sizeOfCandies' 92 01 fb 02 05", "play.mission.ev2sizeOfCandies",
       R"({"1":0,"2":5})"},
      {"81 a4'_all' 92 c0 80", "chara._all.0.charaNickName", R"("NO_NICK_NAME")"},
      {"81 a4'_all' 91 82 a2'_p' 04 a4'_key' a4'01_L'", "chara._all.0.nicknameId", "7"},
      {"81 a4'_gem' fb", "item._gem", "0"},
      {"81 ab'bufLeftSecs' 92 01 02", "item.bufLeftSecs", "[1,2,0,0]"},
      {"81 ab'bufLeftSecs' 95 01 02 03 04 05", "item.bufLeftSecs", "[1,2,3,4]"},
      {"80", "flag._ic", "[0,1,2,3,4]"},
      {"81 a3'_ic' 90", "flag._ic", "[]"},
      {"80", "cached.config.autoServicesLogin", "true"},
      {"81 ac'dailyItemIds' 90", "cached.dailyItemIds", "[-1,-1,-1]"},
      {"80", "state.reaction.currentVorlaId", "-1"},
      {"81 a8'training' 81 a4'info' 82 aa'iconCircle' 80 a9'iconAlpha' c0", "state.training.info.totalSecs",
       "0"},
  };
  // Mending starts from a map. A nil or an array in place of the whole file is refused instead.
  for (const std::string_view listing : {"c0", "90"})
    EXPECT_THROW(Load(SaveFile::User, listing), SaveFormatError);
  for (const auto& [listing, path, expected] : cases) {
    // The part before the first dot names the file to load, so each path in the table needs a dot
    // and a known file name; otherwise value() throws.
    const std::string_view name(path, std::string_view(path).find('.'));
    Load(FindSaveFile(name).value(), listing);
    EXPECT_EQ(Get(path), expected) << path;
  }
}

// An unknown key, a phase beyond the last and a negative phase each send the pet back to its first
// form with nothing eaten, while its index and its place as the main pet survive.
TEST_F(SaveDataTest, ADamagedPetStartsOverButStaysThePet) {
  for (const char* damage : {R"({"_key": "gone"})", R"({"_p": 5})", R"({"_p": -1})"}) {
    saves.InitAllData();
    saves.chara().AddNewCharacter(true);
    // The damaged pet is the second one, so the index 1 checked below cannot be mistaken for a
    // default of 0.
    saves.chara().AddNewCharacter(true)->EatVorla(101);
    Set("chara._all.1", damage);
    Reload(SaveFile::Chara);

    const auto pet = saves.chara().mainCharaData();
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->idx, 1);
    EXPECT_EQ(pet->currentCharacterKey(), "01_L");
    EXPECT_EQ(pet->phase(), 0);
    EXPECT_EQ(Get("chara._all.1._ids"), "[]");
  }
}

// The second pet had index 1, and the one added after its removal gets 2. Index and position
// differ from then on: GetIndexOf finds index 2 at position 1.
TEST_F(SaveDataTest, CharacterIndexesAreNeverReused) {
  CharaData& chara = saves.chara();
  const auto first = chara.AddNewCharacter(false);
  const auto pet = chara.AddNewCharacter(true);
  EXPECT_TRUE(chara.RemoveCharacter(pet->idx));
  EXPECT_FALSE(chara.RemoveCharacter(pet->idx));
  EXPECT_EQ(chara.mainCharaData(), nullptr);
  EXPECT_EQ(chara.AddNewCharacter(true)->idx, 2);
  EXPECT_EQ(chara.GetIndexOf(2), 1);
  EXPECT_EQ(chara.GetOneCharaDataAt(0), first);
}

TEST_F(SaveDataTest, ThePetEatsEvolvesAndGrowsFond) {
  CharaData& chara = saves.chara();
  const auto pet = chara.AddNewCharacter(true);
  // L rises by two for the letters in LLD and by one for the bonus, giving 3. D would come to 1 -
  // 5 and stops at 0.
  chara.EatVorla({.vorlaId = 101, .paramType = ParamType::LLD}, {.paramL = 1, .paramD = -5});
  EXPECT_EQ(pet->param, Param(3, 0, 0, 0, 0));
  EXPECT_EQ(pet->GetVorlaId(0), 101);

  // Seven calls still end on Sotsugyo, so evolving further does no harm. The count of what was
  // eaten restarts with a new phase, while the total keeps the one meal.
  for (int i = 0; i < 7; ++i) chara.Evolve(tables.charaTable[1]);
  EXPECT_EQ(pet->phaseType(), Phase::Sotsugyo);
  EXPECT_EQ(pet->charaInfo()->key, "05_LD");
  EXPECT_EQ(std::pair(chara.qorvCount(), chara.totalOfQorv()), std::pair(0, 1));

  // Each 100 points of love make a level, rounded down, up to 15: 1499 gives 14 and 99999 still
  // 15.
  for (const auto& [love, level] : {std::pair(99, 0), {100, 1}, {1499, 14}, {99999, 15}}) {
    pet->love = love;
    EXPECT_EQ(pet->currentLoveLevel(), level);
  }
}

TEST_F(SaveDataTest, AnOutfitFitsOnlySlotsThatTakeItsAccessories) {
  using enum AccessoryType;
  // The ribbon must have a row in the accessory table, since a saved outfit holds only ids and the
  // type comes from there.
  AccessoryInfo& ribbon = tables.acc.infoTable.rows.emplace_back();
  ribbon.giftId = 1011;
  ribbon.accessoryType = Ribbon;
  TryingAccessoryInfo outfit(2);
  outfit.OnAttachAccessory(ribbon, 1);
  // The ribbon is worn in slot 1, so that slot must be the one that takes ribbons. A character
  // with one slot does not fit an outfit made for two.
  EXPECT_TRUE(outfit.IsValid(std::array{Hat, RibbonNeck}));
  EXPECT_FALSE(outfit.IsValid(std::array{RibbonNeck, Hat}));
  EXPECT_FALSE(outfit.IsValid(std::array{Hat}));
}

TEST_F(SaveDataTest, UpgradesAndNewsStopAtTheirLimits) {
  // The ninth call still returns true although the level stays at 8: the result tells that the
  // item type has levels, not that one was gained. Furniture has none.
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(saves.play().shop.IncreaseLevel(ShopItemType::NiceRoom));
  EXPECT_FALSE(saves.play().shop.IncreaseLevel(ShopItemType::Furniture));
  EXPECT_EQ(saves.play().shop.levelOfNiceRoom, 8);
  EXPECT_EQ(saves.play().passive.Get(7), -1);
  // Type and value share one number. The value is held to 9,999,999 so that it cannot spill into
  // the part above it, where this type adds 20,000,000.
  saves.cached().SetRecentNews(RecentNewsType::LastFortuneResult, 10'000'000);
  EXPECT_EQ(saves.cached().recentNews, 29'999'999);
}

TEST_F(SaveDataTest, AFinishedMissionLadderStaysOnItsLastRung) {
  std::vector<OtherEventMissionInfo> rows(3);
  for (int i = 0; i < 3; ++i) rows[i].missionId = rows[i].categoryLevel = i;
  // Another charaKey puts the third row on a ladder of its own, so it must not follow once
  // missions 0 and 1 are done.
  rows[2].charaKey = "another ladder";
  MissionData& mission = saves.play().mission;
  for (const int id : {0, 1}) {
    EXPECT_EQ(mission.GetNextLevel(rows, EventMissionCategory::None), id);
    mission.UpdateStatus(id, MissionStatusType::Received);
    // After mission 0 the next one is 1. After mission 1 there is no further rung and the answer
    // stays 1.
    EXPECT_EQ(mission.GetNextLevelEventMission(rows, 0).missionId, 1);
  }
}

// Runs without the fixture, and so without its test tables, to check the starting state against
// the shipped ones.
TEST(NewGameSave, StartsWithVorlasCardsAndADailyOfferFromTheShippedTables) {
  SaveManager saves("unused");
  saves.InitAllData();
  EXPECT_FALSE(saves.flag().unlockedVorlaSet().empty());
  for (const int id : saves.flag().unlockedVorlaSet())
    EXPECT_EQ(Defines().FindVorla(id)->unlockType, QorvUnlockType::Initial);
  EXPECT_GT(saves.play().dailyBonus.nextRankLaps, 0);

  CachedData& cached = saves.cached();
  EXPECT_FALSE(cached.IsDailyCharaGiftItemsSet());
  cached.SetDailyItem(saves.flag());
  // Buying goes by item id, not by position. Only the third flag may change, which also needs the
  // three offered ids to differ.
  EXPECT_TRUE(cached.SetDailyItemBought(cached.dailyItemIds.at(2)));
  EXPECT_EQ(cached.isDailyItemBought, (std::vector{false, false, true}));
}

// The first meal drops out after 30 more, so no D is left. Each stat takes six bits of the score,
// the first one lowest and the fifth from bit 24. A letter counts once per meal: 30 times LLC
// gives 30 for L, not 60.
TEST_F(SaveDataTest, TheRecentScoreCountsTheLastThirtyMeals) {
  saves.chara().AddRecentQorvParam(ParamType::D);
  for (int meal = 0; meal < 30; ++meal) saves.chara().AddRecentQorvParam(ParamType::LLC);
  EXPECT_EQ(saves.chara().GetRecentQorvParamScore(), 30 << 24 | 30);
  EXPECT_EQ(CharaData::GetRecentQorvParamFromScore(30 << 24 | 63), Param(63, 0, 0, 0, 30));
}

TEST_F(SaveDataTest, PaidGemsAreSpentFirstAndBalancesStayInRange) {
  ItemData& item = saves.item();
  item.AddPayGem(3);
  item.AddGem(10);
  // Of the 5 gems, 3 come from the paid ones and 2 from the other 10, leaving 8. Only the paid
  // part counts as used pay gems.
  item.ConsumeGem(5);
  EXPECT_EQ(std::tuple(item.gem(), item.paygem(), item.usedPayGem()), std::tuple(8, 0, 3));
  // Asking for more than there is empties the balance and does not take it below 0.
  item.ConsumeGem(50);
  EXPECT_EQ(std::tuple(item.gem(), item.usedPayGem()), std::tuple(0, 3));
  // With 1 already there, adding the largest int would overflow a plain sum; the balance has to
  // stop at MaxGem.
  item.AddGem(1);
  item.AddGem(std::numeric_limits<int>::max());
  EXPECT_EQ(item.gem(), ItemData::MaxGem);
}

TEST_F(SaveDataTest, UnknownItemsAndBoostsAreRefused) {
  const std::string before = BytesOf(SaveFile::Item);
  // There are 100 item counts, so -1 and 100 lie just outside both ends.
  for (const int id : {-1, 100}) saves.item().AddItem(static_cast<ItemType>(id), 1);
  for (const int id : {0, 16}) saves.item().AddBufSecs(static_cast<ModeType>(id), 1);
  EXPECT_EQ(BytesOf(SaveFile::Item), before);
}

TEST_F(SaveDataTest, WhatIsUsedUpLosesItsEntry) {
  // Gift 2 is added twice and used once, so one is left. Gift 5 drops to zero and loses its entry,
  // and using gift 77, which was never owned, creates none.
  for (const int giftId : {5, 2, 9, 2}) saves.item().AddCharaGift(giftId, 1);
  for (const int giftId : {5, 2, 77}) saves.item().ConsumeCharaGift(giftId);
  EXPECT_EQ(Get("item.sizeOfCharaGift"), R"({"2":1,"9":1})");
  // The entry for 9 came after the removed one, so this checks that it is still found.
  EXPECT_EQ(saves.item().GetSizeOfCharaGift(9), 1);
}

TEST_F(SaveDataTest, SkillAndErrandGoByTheServerClock) {
  // Without a server time the skill is refused. With one it is ready in a new game, until a
  // running boost blocks it again.
  EXPECT_FALSE(saves.item().canUseSkill());
  FixedServerClock clock;
  saves.InitAllData();
  EXPECT_TRUE(saves.item().canUseSkill());
  saves.item().AddBufSecs(ModeType::SpeedUp, 1);
  EXPECT_FALSE(saves.item().canUseSkill());

  ShoppingData& errand = saves.play().shopping;
  errand.Reset();
  EXPECT_EQ(errand.timeSavableDate, clock.now.AddMinutes(-15));
  // Reset looks at how the last errand ended: normally the date lies 15 minutes back, but after a
  // skip by ads it lies 15 minutes ahead.
  errand.skippedByAds = true;
  errand.Reset();
  EXPECT_EQ(errand.timeSavableDate, clock.now.AddMinutes(15));
}

// The four ids stand at the edges of the event range: 10000 and 11140 are reset, their neighbours
// 9999 and 11141 keep their state. Numbers are accepted as input, but the dump gives names.
TEST_F(SaveDataTest, ANewEventResetsOnlyEventMissions) {
  Set("play.mission.status", R"({"9999": 2, "10000": 2, "11140": 1, "11141": 2})");
  saves.play().mission.ClearEventMissionProgress();
  EXPECT_EQ(Get("play.mission.status"),
            R"({"9999":"Received","10000":"NotCompleted","11140":"NotCompleted","11141":"Received"})");
}

TEST_F(SaveDataTest, TheLastDailyMissionCountsTheOthersAndPlayTimeOutlastsTheDay) {
  DailyMissionData& daily = saves.cached().dailyMission;
  daily.playTime = daily.hodgepodgeFortune = 9;
  for (const int id : {0, 5, 6}) daily.UpdateStatus(id, MissionStatusType::Received);
  // Mission 6 is received as well but does not count itself, so its value is 2, for missions 0 and
  // 5.
  EXPECT_EQ(std::pair(daily.GetValue(0), daily.GetValue(6)), std::pair(9, 2));
  daily.Initialize();
  // Mission 0 reads hodgepodgeFortune, which a new day clears; playTime is the one value here that
  // stays.
  EXPECT_EQ(std::tuple(daily.GetValue(0), daily.GetValue(6), daily.playTime), std::tuple(0, 0, 9));
}

// Centimetres and the id share 64 bits, 16 for each: 000c is id 12, 012c is z 300, 8019 is y with
// a sign bit and 25, 0096 is x 150. Each angle takes ten bits, so 90 degrees in the middle is 90 *
// 1024 or 00016800. The wall id sits above the floor id.
TEST_F(SaveDataTest, PlacementsArePackedByTruncation) {
  LayoutInfo info(12);
  info.SetTransform({1.5f, -0.25f, 3}, {0, 90, 0});
  saves.layout().UpdateInfoList({info});
  saves.layout().SetFloorId(0x0640);
  saves.layout().SetWallId(0x05dc);
  EXPECT_EQ(
      BytesOf(SaveFile::Layout),
      Bytes("82 a5'infos' 91 82 a1'p' d3 00 0c 01 2c 80 19 00 96 a1'r' d2 00 01 68 00 a1'w' d2 05 dc 06 40"));

  info.SetPosAndId({-0.004f, 1.239f, 400}, 40000);
  info.SetEulerAngles({-90, 725, NAN});
  // Extra digits are cut, not rounded, so 1.239 gives 1.23 and -0.004 gives 0. A coordinate has 15
  // bits beside its sign: 400 is 40000 centimetres, of which 40000 - 32768 = 7232 remain.
  EXPECT_EQ(info.position(), Vec3(0, 1.23f, 72.32f));
  // Angles are brought into one turn: -90 becomes 270 and 725 becomes 5. NaN is stored as 0.
  EXPECT_EQ(info.eulerAngles(), Vec3(270, 5, 0));
  // The id is read back as a signed 16-bit number, so 40000 comes out negative.
  EXPECT_EQ(info.furnitureId(), 40000 - 65536);
}

TEST_F(SaveDataTest, JsonChangesOneFieldInPlaceAndRefusesNonsense) {
  const auto pet = saves.chara().AddNewCharacter(true);
  Set("chara._all.0.param.v.1", "9");
  Set("state.currentState", R"("Evolve")");
  Set("cached.isDailyItemBought.2", "true");
  // The pointer was taken before the change, so this also shows that Set edits the existing pet
  // and does not replace it.
  EXPECT_EQ(pet->param.dark(), 9);
  EXPECT_EQ(saves.state().currentState, StateType::Evolve);
  EXPECT_TRUE(saves.cached().IsDailyGiftItemBoughtAt(2));
  // In turn: an unknown file, an unknown field, an index past the end, a number for a text field,
  // and a number for a whole file.
  for (const char* path : {"nothing.coin", "inplay.coins", "chara._all.1.love", "user.userId", "inplay"}) {
    EXPECT_ANY_THROW(Set(path, "1")) << path;
  }
  // A number that its field cannot hold, alone, in a list or as a map's key, is refused as well.
  const std::pair<const char*, const char*> outOfRange[] = {
      {"inplay.coin", "1e20"},
      {"item.bufLeftSecs", "[1, 1e10, 0, 0]"},
      {"item.bufLeftSecs.-1", "1"},
      {"cached.numberOfEventItemBought", R"({"3": 4294967296})"},
      {"cached.numberOfEventItemBought", R"({"1e10": 1})"}};
  for (const auto& [path, json] : outOfRange) EXPECT_ANY_THROW(Set(path, json)) << path << " " << json;
}

}  // namespace
