/*
 * Checks the local database from its values up to the server's side. Requests go through
 * references and queries and are answered later, so the fixture waits for each answer it needs.
 * The fault tests switch the platform's database service to failing or hanging, or block its file.
 * The last tests build several databases over one file, to show that games sharing it see each
 * other's writes and lose none.
 */
#include <atomic>
#include <deque>

#include "core/log.h"
#include "platform/backend.h"
#include "platform/database/database_reference.h"
#include "platform/database/server_side.h"
#include "platform/local/local_database.h"
#include "platform/platform_test.h"

namespace {

using testing::HasSubstr;

// A value with as many children as a big board or a hostile list, which its text once took minutes to write.
TEST(DatabaseValue, WritesItsTextInTimeThatGrowsWithItsChildrenAndTheLastOfOneKeyWins) {
  constexpr int kChildren = 200'000;
  std::vector<DatabaseValue::Child> children;
  for (int i = 0; i < kChildren; ++i) children.push_back({std::to_string(i), i});
  // A second child with a key already present: its value must replace the first one's, in the
  // place of that key.
  children.push_back({"7", -7});
  const std::string text = DatabaseValue::Ordered(std::move(children)).ToJson();
  EXPECT_TRUE(text.starts_with(R"({"0":0,"1":1,)")) << text.substr(0, 20);
  EXPECT_TRUE(text.ends_with(R"("199999":199999})"));
  EXPECT_NE(text.find(R"("6":6,"7":-7,"8":8)"), std::string::npos);
}

class DatabaseTest : public PlatformTest {
 protected:
  DatabaseReference Root() { return DatabaseReference(platform->database); }

  // A template, so that references and queries are read alike.
  template <class Query>
  Result<DatabaseValue> Get(const Query& query) {
    return Await<Result<DatabaseValue>>([&](auto answer) { query.Get(answer); });
  }
  // An empty database reads as null.
  std::string Everything() { return Get(Root())->ToJson(); }
  // Joins the keys without a separator, which stays readable because the tests use keys of one
  // letter.
  std::string KeysOf(const DatabaseQuery& query) {
    const Result<DatabaseValue> rows = Get(query);
    std::string keys;
    for (const auto& row : rows->Children()) keys += row.key;
    return keys;
  }
};

TEST(DatabaseValue, IsReadThroughItsTextForm) {
  const auto value = DatabaseValue::FromJson(
      R"({"a":3,"b":"3","c":true,"d":"fALSE","e":1800000000000,"f":"3x","g":{"h":[5,6]},"i":null,"j":""})");
  EXPECT_EQ(value.Text("a"), "3");
  EXPECT_EQ(value.Int("b"), 3);
  EXPECT_EQ(value.Text("c"), "True");
  EXPECT_TRUE(value.Bool("c"));
  EXPECT_FALSE(value.Bool("d"));
  EXPECT_EQ(value.Int64("e"), 1800000000000);
  EXPECT_EQ(value.Int("g/h/1"), 6);
  EXPECT_TRUE(value.Has("j"));
  EXPECT_FALSE(value.Has("i"));
  // Each of these fails as an Int for its own reason: a truth value, a number beyond 32 bits,
  // trailing text, an object, null, empty text, and a path that goes below a number. The message
  // has to name the path.
  for (const char* path : {"c", "e", "f", "g", "i", "j", "a/deeper"}) {
    EXPECT_THAT([&] { value.Int(path); }, testing::ThrowsMessage<std::invalid_argument>(HasSubstr(path)));
  }
  EXPECT_THROW(value.Bool("a"), std::invalid_argument);
}

TEST_F(DatabaseTest, WritesReplaceMergeAndRemoveAndAReadSeesThem) {
  // The keys a- and a0 sort directly around a/ in byte order, so removing everything below a must
  // touch neither. Number keys are listed by value, 9 before 10.
  Root().Set(DatabaseValue::FromJson(R"({"a":{"10":1,"9":2.5,"x":"7","y":{"z":true}},"a0":5,"a-":6,"n":{"old":1}})"));
  // Removing y/z leaves y without children, so y goes as well, and x turns from a value into a
  // parent. Removing the absent 9/none must not harm the value at 9. Two dots are an ordinary key
  // here, and the quote in the text is stored as it stands.
  Root().Child("a").Update({{"y/z", {}}, {"x/deep", "o'; DROP TABLE leaves; --"}, {"9/none", {}}, {"../b", false}});
  Root().Child("n").Set(4);
  EXPECT_EQ(Everything(), R"({"a":{"9":2.5,"10":1,"..":{"b":false},"x":{"deep":"o'; DROP TABLE leaves; --"}},)"
                          R"("a-":6,"a0":5,"n":4})");
  Root().Child("a").Set({});
  EXPECT_EQ(Everything(), R"({"a-":6,"a0":5,"n":4})");
  EXPECT_FALSE(Get(Root().Child("a"))->Exists());
}

TEST_F(DatabaseTest, ABadUpdateChangesNothing) {
  for (const char* path : {"", "a//b", "/a", "a/", "a\nb"}) EXPECT_THROW(Root().Child(path), std::invalid_argument);
  // The first change is good and the second holds an empty key, so a must not be written either.
  const DatabaseChanges changes{{"a", 1}, {"b", DatabaseValue::Object({{"", 2}})}};
  EXPECT_FALSE(Await<Result<>>([&](auto answer) { Root().Update(changes, answer); }));
  EXPECT_EQ(Everything(), "null");
}

TEST_F(DatabaseTest, QueriesOrderBoundAndLimitRows) {
  const DatabaseReference board = Root().Child("cup/players");
  // Row a also has an S deeper down, which must not be taken for its score, and row e has none, so
  // it is left out of the order.
  board.Set(
      DatabaseValue::FromJson(R"({"a":{"S":30,"Deck":{"S":0}},"b":{"S":-5},"c":{"S":100},"d":{"S":30},"e":{"N":1}})"));
  // A neighbour whose path begins with the same text; its row must not slip into the board.
  Root().Child("cup/players2/z/S").Set(1);
  const DatabaseQuery byScore = board.OrderByChild("S");
  // Rows with equal scores, here a and d at 30, follow the order of their keys.
  EXPECT_EQ(KeysOf(byScore), "badc");
  // The limit takes rows from the end but still returns them in rising order.
  EXPECT_EQ(KeysOf(byScore.LimitToLast(2)), "dc");
  EXPECT_EQ(KeysOf(byScore.StartAt(30).LimitToFirst(2)), "ad");
  EXPECT_EQ(KeysOf(byScore.EndAt(30).LimitToLast(9)), "bad");
  board.Child("a/S").Set(101);
  EXPECT_EQ(Get(byScore.LimitToLast(1))->ToJson(), R"({"a":{"Deck":{"S":0},"S":101}})");
}

TEST_F(DatabaseTest, NewKeysAreUniqueAndInOrderWhateverTheClockDoes) {
  const std::string first = Root().Push().Key();
  const std::string second = Root().Push().Key();
  // A key made at an earlier time must still sort after those already given out.
  clock.Advance(-60);
  EXPECT_LT(first, second);
  EXPECT_LT(second, Root().Push().Key());
  Restart();
  // Takes back the minute, so the new run makes its key at the time of the first one.
  clock.Advance(60);
  EXPECT_NE(Root().Push().Key(), first);
}

TEST_F(DatabaseTest, WritesIssuedBeforeQuittingAreFinished) {
  Root().Child("a").Set(1);
  // Nothing waits for the write, so the restart itself has to let it finish.
  Restart();
  EXPECT_EQ(Everything(), R"({"a":1})");
}

TEST_F(DatabaseTest, AnOutageRefusesRequestsAndAHangHoldsThem) {
  platform->Fail("database");
  Root().Child("lost").Set(1);
  EXPECT_FALSE(Get(Root()));

  platform->Hang("database");
  std::optional<Result<DatabaseValue>> late;
  Root().Child("held").Set(2);
  Root().Get(Into(late));
  {
    // The owner dies while its request is held, so the answer must be dropped once the database is
    // restored.
    Owner gone;
    Root().Get({gone, [](const Result<DatabaseValue>&) { ADD_FAILURE() << "An answer outlived its owner"; }});
  }
  Frames();
  EXPECT_FALSE(late.has_value());
  platform->Restore("database");
  Frames();
  // The held write was issued before the read and is served before it. The refused write is not
  // made up for.
  EXPECT_EQ(late.value()->ToJson(), R"({"held":2})");
  EXPECT_THROW(platform->Fail("databse"), std::invalid_argument);
}

TEST_F(DatabaseTest, AFileThatCannotBeOpenedFailsRequestsUntilItCan) {
  // A directory in the place of the file keeps it from being opened. Once it is gone the next
  // request succeeds without a restart, so a failed opening is not final.
  std::filesystem::create_directory(options.backendFile);
  EXPECT_THAT(Get(Root()).Error(), HasSubstr("backend.sqlite"));
  std::filesystem::remove(options.backendFile);
  EXPECT_TRUE(Get(Root()));
}

TEST_F(DatabaseTest, TheServersSideRunsFirstAndWhatThrowsIsUndone) {
  const LogCapture log;
  platform->serverSide.AddRule([](ServerTransaction& server) {
    server.Set("half", 1);
    // Nothing is stored there, so reading a number throws after half has been written, and that
    // write has to be undone.
    server.Read("missing").Int();
  });
  platform->serverSide.AddRule([](ServerTransaction& server) { server.Set("now", server.Now().ToString()); });
  platform->serverSide.AddFunction("pay", [](ServerTransaction& server, const DatabaseValue& argument) {
    // Written before the fee is read, so a call without a fee shows that the throw takes it back.
    server.Set("paid", true);
    server.Set("fund", server.Read("fund").TryInt().value_or(0) + argument.Int("fee"));
    return server.Read("fund");
  });
  const auto call = [&](const char* name, const DatabaseValue& argument) {
    return Await<Result<DatabaseValue>>([&](auto answer) { platform->backend.CallFunction(name, argument, answer); });
  };

  EXPECT_FALSE(call("pay", {}));
  // No function of this name was added.
  EXPECT_FALSE(call("steal", {}));
  EXPECT_EQ(Everything(), R"({"now":"01/15/2027 12:00:00"})");
  EXPECT_EQ(call("pay", DatabaseValue::Object({{"fee", 5}}))->Int(), 5);
  EXPECT_THAT(log.errors, testing::Contains(HasSubstr("A server rule failed")));
}

// A timed rule is left out of the requests of its quiet span, and runs again once the clock leaves the span, either
// way, or once the file has been written, by this game or by another that shares it.
TEST_F(DatabaseTest, ATimedRuleRunsOnlyOutsideItsQuietSpanOrAfterAWrite) {
  // A deque keeps its elements in place as it grows, so each database can go on using its file.
  // The files are declared first and so outlive the databases.
  std::deque<BackendFile> files;
  std::deque<LocalDatabase> games;
  for (int i = 0; i < 2; ++i) games.emplace_back(files.emplace_back(options.backendFile));
  std::atomic<int> runs = 0;
  games[0].AddTimedRule([&runs](ServerTransaction& server) {
    ++runs;
    // The span is one hour in milliseconds, which the clock steps below match with 3599 + 1
    // seconds.
    return LocalDatabase::QuietSpan{server.Now(), server.Now() + TimeSpan{3'600'000}};
  });
  const auto request = [&](int game, const std::optional<int>& written = std::nullopt) {
    const DatabaseReference node = DatabaseReference(games[game]).Child("x");
    if (written) {
      node.Set(*written);
    } else {
      node.Get({});
    }
    games[game].ServeRequests();
    // The count is read only after the request has been worked off.
    files[game].WaitUntilIdle();
    return runs.load();
  };

  EXPECT_EQ(request(0), 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(request(0), 1) << "Quiet";
  EXPECT_EQ(request(0, 1), 1) << "Quiet while the write is made";
  EXPECT_EQ(request(0), 2) << "The file has been written";
  EXPECT_EQ(request(0), 2);
  // The second game has no timed rule, so it does not raise the count itself; its write ends the
  // quiet for the first.
  request(1, 2);
  EXPECT_EQ(request(0), 3) << "Another game has written";
  EXPECT_EQ(request(0), 3);
  clock.Advance(3599);
  EXPECT_EQ(request(0), 3);
  // The end does not belong to the span. The run it causes opens a new span at this moment, so one
  // second back already lies before its start.
  clock.Advance(1);
  EXPECT_EQ(request(0), 4) << "At the end of the span";
  clock.Advance(-1);
  EXPECT_EQ(request(0), 5) << "Before its start";
}

TEST_F(DatabaseTest, GamesThatShareANewFileLoseNoneOfEachOthersWork) {
  constexpr int kGames = 4, kRequests = 50;
  std::deque<BackendFile> files;
  std::deque<LocalDatabase> games;
  for (int i = 0; i < kGames; ++i) {
    LocalDatabase& game = games.emplace_back(files.emplace_back(options.backendFile));
    // Reads and writes in one transaction. If two games could read the same n, one of the
    // additions would be lost.
    game.AddRule([](ServerTransaction& server) { server.Set("n", server.Read("n").TryInt().value_or(0) + 1); });
    // All requests are queued before any game serves its own, so that the games work on the file
    // at the same time.
    for (int request = 0; request < kRequests; ++request) DatabaseReference(game).Get({});
  }
  for (LocalDatabase& game : games) game.ServeRequests();
  for (BackendFile& file : files) file.WaitUntilIdle();
  // 4 * 50 = 200. This read goes through the platform's own database, which lacks the counting
  // rule and so adds nothing.
  EXPECT_EQ(Get(Root())->Int("n"), kGames * kRequests);
}

}  // namespace
