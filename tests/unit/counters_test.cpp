/*
 * Checks the Counters list and its Counter entries directly, without the request layer. Names and
 * triggers are compared in the normal form NormalizeCounterName gives. Calls reach counters by
 * trigger, by JSON or by positions in the list; JsonToCountersVector turns names into such
 * positions, and the two filters narrow them by trigger. The tests rely on the built-ins standing
 * at positions 0 to 6, artboard to export, with added counters from 7 on. At gives access to the
 * stored counter, so tests set fields through it to prepare a case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "base/BadInput.h"
#include "counter_counts.h"
#include "export/Counters.h"

using nlohmann::json;

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The built-ins by what they do: each trigger moves exactly the counters that listen to it.
TEST(Counters, BuiltinsFollowTheirTriggers) {
  struct Case {
    const char* trigger;
    const char* counts;
  };
  // "file" moves three counters and the other triggers one each, so the five together touch each
  // of the seven built-ins exactly once; the resets below build on that.
  const Case increments[] = {
      {"artboard", "artboard:2 file:1 row_file:1 running_file:1 template_file:1 job:1 export:1"},
      {"file", "artboard:1 file:2 row_file:2 running_file:2 template_file:1 job:1 export:1"},
      {"template_file", "artboard:1 file:1 row_file:1 running_file:1 template_file:2 job:1 export:1"},
      {"job", "artboard:1 file:1 row_file:1 running_file:1 template_file:1 job:2 export:1"},
      {"export", "artboard:1 file:1 row_file:1 running_file:1 template_file:1 job:1 export:2"},
  };
  for (const Case& c : increments) {
    SCOPED_TRACE(c.trigger);
    Counters counters;
    EXPECT_EQ(Counts(counters), kFreshCounts);
    // The explicit std::string picks the overload that takes a trigger, since a bare literal could
    // also turn into a json value for the overload that takes one.
    counters.Increment(std::string(c.trigger));
    EXPECT_EQ(Counts(counters), c.counts);
  }
  // Resets from a list where every built-in has counted once.
  const Case resets[] = {
      {"export", "artboard:1 file:2 row_file:1 running_file:2 template_file:2 job:1 export:2"},
      {"manual", "artboard:2 file:1 row_file:2 running_file:1 template_file:1 job:2 export:1"},
  };
  // The two reset triggers split the list: "export" takes back artboard, row_file and job,
  // "manual" the other four. What stays at 2 in one case is back at 1 in the other.
  for (const Case& c : resets) {
    SCOPED_TRACE(c.trigger);
    Counters counters;
    // Firing all five triggers brings each count to 2, so a counter that was reset can be told
    // from one that wasn't.
    for (const Case& increment : increments) counters.Increment(std::string(increment.trigger));
    counters.Reset(std::string(c.trigger));
    EXPECT_EQ(Counts(counters), c.counts);
  }
}

// Spaces, hyphens and underscores all count as separators: a run of them becomes one underscore,
// and those at the ends go. In "a - b" three separators make the single one of "a_b". A name of
// separators alone ends up empty, and Add refuses such a name.
TEST(Counters, NormalizeCounterName) {
  const std::pair<const char*, const char*> cases[] = {
      {"Row File", "row_file"},
      {" -Job- ", "job"},
      {"a - b", "a_b"},
      {"x__y", "x_y"},
      {"__", ""},
      {"", ""},
      {"_", ""},
      {"__a__", "a"},
      {"\xC3\x84rger", "\xC3\x84rger"},  // only ASCII letters change
  };
  for (const auto& [name, normalized] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(NormalizeCounterName(name), normalized);
  }
}

TEST(Counters, FindComparesNormalForms) {
  const Counters counters;
  // The result is a position, so 3 is running_file, the fourth built-in; -1 stands for no match,
  // also for the empty name.
  EXPECT_EQ(counters.Find("Running File"), 3);
  EXPECT_EQ(counters.Find("-EXPORT-"), 6);
  EXPECT_EQ(counters.Find("nothing"), -1);
  EXPECT_EQ(counters.Find(""), -1);
}

TEST(Counter, PadFillsWithZerosBeforeTheSign) {
  struct Case {
    // padding is the least width of the whole text, sign included, and plus is added to the count
    // for the text.
    std::int32_t count, padding, plus;
    std::string expected;
  };
  // The sign takes up width too: "-5" has two characters, so padding 3 puts one zero before it and
  // gives "0-5". Longer texts are never cut, as 1234 with padding 2 shows, and a zero or negative
  // padding adds nothing. The last two sums need more than 32 bits while being worked out.
  const Case cases[] = {
      {7, 3, 0, "007"},
      {1234, 2, 0, "1234"},
      {5, 0, 0, "5"},
      {5, -4, 0, "5"},
      {-5, 3, 0, "0-5"},
      {kMin, 1, 0, "-2147483648"},
      {1, 1000, 0, std::string(254, '0') + "1"},  // capped at 255 characters
      {4, 3, 5, "009"},
      // The sum is only text: it runs on past the ends of the count's range.
      {kMax, 1, 1, "2147483648"},
      {kMin, 1, kMin, "-4294967296"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    Counter counter;
    counter.count = c.count;
    counter.padding = c.padding;
    EXPECT_EQ(counter.Pad(c.plus), c.expected);
  }
}

TEST(Counter, AddToCounterSetsOnlyWellTypedKeys) {
  Counter counter;
  counter.name = "kept";
  // The name is not taken from the JSON: a counter is renamed through AddEdit, which can check the
  // new name against the rest of the list.
  counter.AddToCounter(json::parse(R"({"padding":4,"name":"ignored"})"));
  Counter expected;
  expected.name = "kept";
  expected.padding = 4;
  // Comparing the written JSON covers all fields at once, so a change to one the request didn't
  // name would show as well.
  EXPECT_EQ(counter.WriteJson(), expected.WriteJson());

  // Wrong types are passed over key by key without an error. Numbers in quotes are not read, and 1
  // or "yes" does not pass for a boolean.
  counter.AddToCounter(
      json::parse(R"({"count":"5","start":"1","incrementBy":null,"standard":1,"builtin":"yes","resetTrigger":7})"));
  EXPECT_EQ(counter.WriteJson(), expected.WriteJson());
  // A number beyond the 32-bit range is refused, not wrapped nor dropped, and no field changes.
  EXPECT_THROW(counter.AddToCounter(json::parse(R"({"start":5,"count":1e12})")), IntegerOutOfRange);
  // 4294967296 is 2 to the 32nd and would wrap to 0. The valid "start":5 beside it must not be
  // stored either, so the numbers have to be checked before the first field is written.
  EXPECT_THROW(counter.AddToCounter(json::parse(R"({"start":5,"padding":4294967296})")), IntegerOutOfRange);
  EXPECT_EQ(counter.WriteJson(), expected.WriteJson());

  // A fraction is cut off, so 2.9 gives 2, and false is no number, so start stays 1. Triggers are
  // stored in normal form, and an empty one is accepted as given.
  counter.AddToCounter(json::parse(R"({"count":2.9,"start":false,"incrementBy":-3,"standard":false,"erasable":false,)"
                                   R"("incrementTrigger":"Row File","resetTrigger":""})"));
  // The padding of 4 is still the one from the first call, as this call didn't name it.
  EXPECT_EQ(counter.WriteJson(), json({{"name", "kept"},
                                       {"start", 1},
                                       {"incrementBy", -3},
                                       {"count", 2},
                                       {"incrementTrigger", "row_file"},
                                       {"resetTrigger", ""},
                                       {"padding", 4},
                                       {"standard", false},
                                       {"builtin", false},
                                       {"erasable", false}}));
}

TEST(Counter, WriteJsonReadsBackThroughAddToCounter) {
  Counter original;
  original.name = "n";
  original.AddToCounter(
      json::parse(R"({"start":-2,"incrementBy":3,"count":40,"incrementTrigger":"a","resetTrigger":"b",)"
                  R"("padding":5,"standard":false,"builtin":true,"erasable":false})"));
  Counter copy;
  // Copied by hand, because AddToCounter leaves the name alone and the comparison would fail on
  // it.
  copy.name = original.name;
  copy.AddToCounter(original.WriteJson());
  EXPECT_EQ(copy.WriteJson(), original.WriteJson());
  // The name and the nine keys set above. A field newly added to WriteJson fails here until this
  // test covers its way back too.
  EXPECT_EQ(original.WriteJson().size(), 10u);
}

TEST(Counters, TriggersMoveTheirCounters) {
  Counters counters;
  counters.Increment(std::string("File"));
  EXPECT_EQ(Counts(counters), "artboard:1 file:2 row_file:2 running_file:2 template_file:1 job:1 export:1");
  // Resets what listens to "export" and then counts what does: row_file falls from 2 to 1 and
  // export rises to 2, while file and running_file keep their 2 because their reset trigger is
  // "manual".
  counters.ResetAndIncrement("export");
  EXPECT_EQ(Counts(counters), "artboard:1 file:2 row_file:1 running_file:2 template_file:1 job:1 export:2");
  counters.Reset(std::string("manual"));
  EXPECT_EQ(Counts(counters), "artboard:1 file:1 row_file:1 running_file:1 template_file:1 job:1 export:1");
  // A trigger no counter listens to is no error; it just moves nothing.
  counters.Increment(std::string("nothing"));
  EXPECT_EQ(Counts(counters), kFreshCounts);
}

TEST(Counters, ResetAndIncrementOfACounterWithBothTriggers) {
  Counters counters;
  // Position 5 is job, which already counts on "job" and now resets on it too. The reset has to
  // come first: 99 goes to the start of 10 and then by 5 to 15. Counting first would end at 10.
  counters.At(5).AddToCounter(json::parse(R"({"start":10,"incrementBy":5,"count":99,"resetTrigger":"job"})"));
  counters.ResetAndIncrement("job");
  EXPECT_EQ(counters.At(5).count, 15);
}

TEST(Counters, JsonToCountersVectorChoosesByAllOrNames) {
  const Counters counters;
  const CounterPositions all{0, 1, 2, 3, 4, 5, 6};
  struct Case {
    const char* request;
    // The expected positions when the second argument is true and when it is false. That argument
    // matters only if the request names no counters.
    CounterPositions ifNoneAll, ifNoneNone;
  };
  // Naming nothing and naming only unknown counters are different cases: the second gives an empty
  // result even when the argument is true. Found positions come in list order without repeats, so
  // job, File, job, row-file gives 1, 2, 5. A true "all" wins before the names are looked at,
  // which is why [1] does no harm there, but "yes" is no boolean and leaves the choice to the
  // names.
  const Case cases[] = {
      {R"({})", all, {}},
      {R"({"counters":[]})", all, {}},
      {R"({"counters":"file"})", all, {}},
      {R"([1])", all, {}},
      {R"({"counters":["nothing"]})", {}, {}},
      {R"({"counters":["job","File","job","row-file"]})", {1, 2, 5}, {1, 2, 5}},
      {R"({"all":true,"counters":["job"]})", all, all},
      {R"({"all":true,"counters":[1]})", all, all},
      {R"({"all":"yes","counters":["job"]})", {5}, {5}},
      {R"({"all":false})", all, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    EXPECT_EQ(counters.JsonToCountersVector(json::parse(c.request), true), c.ifNoneAll);
    EXPECT_EQ(counters.JsonToCountersVector(json::parse(c.request), false), c.ifNoneNone);
  }
  // A name that isn't a string is an error even after a good one, not an unknown name to skip.
  EXPECT_THROW(counters.JsonToCountersVector(json::parse(R"({"counters":["job",1]})"), true), json::type_error);
}

TEST(Counters, FilterByTriggerKeepsMatchingPositionsInsideTheList) {
  const Counters counters;
  // Out of order and with 99 past the end, to show that the filters keep the order they are given
  // and drop positions that have no counter.
  const CounterPositions positions{6, 3, 1, 99, 2, 0};
  EXPECT_EQ(counters.FilterByIncrementTrigger(positions, json::parse(R"({"incrementTrigger":"File"})")),
            CounterPositions({3, 1, 2}));
  EXPECT_EQ(counters.FilterByResetTrigger(positions, json::parse(R"({"resetTrigger":"export"})")),
            CounterPositions({2, 0}));
  // Without a usable trigger there is no filtering at all: the positions come back untouched, 99
  // included, so whoever takes them must still cope with positions outside the list.
  for (const char* request : {R"({})", R"({"incrementTrigger":""})", R"({"incrementTrigger":5})"}) {
    SCOPED_TRACE(request);
    EXPECT_EQ(counters.FilterByIncrementTrigger(positions, json::parse(request)), positions);
  }
}

TEST(Counters, IncrementAndResetActOncePerListedPosition) {
  Counters counters;
  counters.At(1).incrementBy = 3;
  // A position listed twice counts twice, so file goes from 1 by 3 and 3 to 7; 99 is skipped.
  counters.Increment(CounterPositions{1, 1, 99});
  // The given step replaces the counter's own: 1 - 4 is -3 for both.
  counters.Increment(CounterPositions{0, 6}, -4);
  EXPECT_EQ(Counts(counters), "artboard:-3 file:7 row_file:1 running_file:1 template_file:1 job:1 export:-3");
  counters.At(0).start = 8;
  // Without a value each counter goes back to its own start, 8 for artboard and 1 for file.
  counters.Reset(CounterPositions{0, 1, 99});
  counters.Reset(CounterPositions{6}, 20);
  EXPECT_EQ(Counts(counters), "artboard:8 file:1 row_file:1 running_file:1 template_file:1 job:1 export:20");
}

// A count never wraps: an increment that would carry one past an end of the range is refused
// whole, also when other counters of the call (or the same counter's first steps) stay inside it.
TEST(Counters, IncrementBeyondTheRangeChangesNoCounter) {
  Counters counters;
  counters.At(0).count = kMax - 1;
  counters.At(1).count = kMin;
  counters.At(1).incrementBy = -1;
  counters.At(5).incrementBy = kMax;
  const std::string before = Counts(counters);
  // Export could move, and artboard's first step just reaches the maximum; only its second passes
  // it. The steps for a repeated position must therefore be summed up before the first count is
  // written.
  EXPECT_THROW(counters.Increment(CounterPositions{6, 0, 0}), IntegerOutOfRange);
  EXPECT_THROW(counters.Increment(CounterPositions{6, 1}), IntegerOutOfRange);
  EXPECT_THROW(counters.Increment(CounterPositions{6, 1}, -1), IntegerOutOfRange);
  EXPECT_THROW(counters.Increment(CounterPositions{6, 0}, kMax), IntegerOutOfRange);
  EXPECT_THROW(counters.Increment(std::string("job")), IntegerOutOfRange);  // job:1 by its own step
  EXPECT_EQ(Counts(counters), before);
  // Up to the ends themselves is counting.
  counters.Increment(CounterPositions{0});
  // The lowest value plus the highest is -1, so even the largest step is allowed when the result
  // stays in range.
  counters.Increment(CounterPositions{1}, kMax);
  // 1 plus (kMin + 1) is kMin + 2, the -2147483646 expected below.
  counters.Increment(CounterPositions{6}, kMin + 1);
  EXPECT_EQ(Counts(counters),
            "artboard:2147483647 file:-1 row_file:1 running_file:1 template_file:1 job:1 export:-2147483646");
}

TEST(Counters, IncrementByJsonMovesOnlyNamedCounters) {
  Counters counters;
  // This overload moves nothing when no counter is named, unlike the "increment" request, which
  // then moves the whole list.
  counters.Increment(json::parse(R"({"counters":[]})"));
  EXPECT_EQ(Counts(counters), kFreshCounts);
  counters.Increment(json::parse(R"({"counters":["job"]})"));
  EXPECT_EQ(counters.At(5).count, 2);
  counters.Increment(json::parse(R"({"all":true})"));
  EXPECT_EQ(Counts(counters), "artboard:2 file:2 row_file:2 running_file:2 template_file:2 job:3 export:2");
}

TEST(Counters, AddAppendsOnlyNewNames) {
  Counters counters;
  // Refused because "File" is "file" in normal form; the next two have a name that normalizes to
  // nothing and one that isn't a string. The count of 9 must not reach the existing counter.
  EXPECT_FALSE(counters.Add(json::parse(R"({"name":"File","count":9})")));
  EXPECT_FALSE(counters.Add(json::parse(R"({"name":"__"})")));
  EXPECT_FALSE(counters.Add(json::parse(R"({"name":5})")));
  EXPECT_EQ(Counts(counters), kFreshCounts);

  EXPECT_TRUE(counters.Add(json::parse(R"({"name":"My Counter","count":4,"builtin":true})")));
  // ASSERT, since the lines below read position 7 and can't go on without it.
  ASSERT_EQ(counters.Size(), 8u);
  const Counter& added = counters.At(7);
  EXPECT_EQ(added.name, "my_counter");
  // Both triggers are "manual" when the request gives none.
  EXPECT_EQ(added.incrementTrigger, "manual");
  EXPECT_EQ(added.resetTrigger, "manual");
  EXPECT_EQ(added.count, 4);
  EXPECT_TRUE(added.builtin);
  EXPECT_FALSE(counters.Add(json::parse(R"({"name":"my-counter"})")));
}

TEST(Counters, EditChangesTheNamedCounterOnly) {
  Counters counters;
  // "counter" goes before "name" in choosing what to edit, so job gets the 7 and file is left
  // alone.
  EXPECT_TRUE(counters.Edit(json::parse(R"({"counter":"Job","name":"file","count":7})")));
  // An empty "counter" falls back to "name". Edit takes no notice of newName: file gets its count
  // but keeps its name.
  EXPECT_TRUE(counters.Edit(json::parse(R"({"counter":"","name":"file","count":3,"newName":"x"})")));
  EXPECT_EQ(Counts(counters), "artboard:1 file:3 row_file:1 running_file:1 template_file:1 job:7 export:1");
  EXPECT_FALSE(counters.Edit(json::parse(R"({"name":"nothing","count":5})")));
  EXPECT_FALSE(counters.Edit(json::parse(R"({"count":5})")));
  EXPECT_EQ(counters.Size(), 7u);
}

TEST(Counters, AddEditChangesRenamesOrAppends) {
  Counters counters;
  // An unknown counter is appended only when newName is there to call it by; the next line does
  // that and stores it as n_2.
  EXPECT_FALSE(counters.AddEdit(json::parse(R"({"name":"nothing","count":5})")));
  EXPECT_TRUE(counters.AddEdit(json::parse(R"({"name":"nothing","newName":"N 2","count":5})")));
  EXPECT_TRUE(counters.AddEdit(json::parse(R"({"counter":"job","newName":"Jobs","padding":3})")));
  // Giving a counter the name it already bears is allowed, so the check for a taken name must
  // leave out the counter being edited.
  EXPECT_TRUE(counters.AddEdit(json::parse(R"({"name":"jobs","newName":"jobs","count":4})")));
  EXPECT_EQ(Counts(counters), "artboard:1 file:1 row_file:1 running_file:1 template_file:1 jobs:4 export:1 n_2:5");
  EXPECT_EQ(counters.At(5).padding, 3);
  EXPECT_TRUE(counters.At(5).builtin);
}

// Two counters of one name would leave the second unreachable by name.
TEST(Counters, AddEditRefusesANameAnotherCounterBears) {
  Counters counters;
  // The refusal covers the whole request, so file doesn't get the count of 9 either.
  EXPECT_FALSE(counters.AddEdit(json::parse(R"({"name":"file","newName":"Job","count":9})")));
  EXPECT_FALSE(counters.AddEdit(json::parse(R"({"name":"nothing","newName":"job"})")));
  EXPECT_EQ(Counts(counters), kFreshCounts);
}

TEST(Counters, RemoveTakesOnlyErasableNonBuiltinCounters) {
  Counters counters;
  // Naming a counter that exists is enough for true, even though a built-in stays in the list.
  // With "all" the result is false when nothing can be removed.
  EXPECT_TRUE(counters.Remove(json::parse(R"({"counters":["file"]})")));
  EXPECT_FALSE(counters.Remove(json::parse(R"({"all":true})")));
  EXPECT_FALSE(counters.Remove(json::parse(R"({"counters":["nothing"]})")));
  EXPECT_FALSE(counters.Remove(json::parse(R"({})")));
  EXPECT_EQ(Counts(counters), kFreshCounts);

  // The five land at positions 7 to 11, so the next two lines protect b and c, each by a different
  // flag. One flag is enough to keep a counter, and only a, d and e go.
  for (const char* name : {"a", "b", "c", "d", "e"}) counters.Add(json{{"name", name}});
  counters.At(8).erasable = false;
  counters.At(9).builtin = true;
  EXPECT_TRUE(counters.Remove(json::parse(R"({"all":true,"counters":[]})")));
  EXPECT_EQ(Counts(counters), "artboard:1 file:1 row_file:1 running_file:1 template_file:1 job:1 export:1 b:1 c:1");
}

TEST(Counters, RemoveByPositionsKeepsTheRestInOrder) {
  Counters counters;
  for (const char* name : {"a", "b", "c"}) counters.Add(json{{"name", name}});
  // a and c stand at 7 and 9. Once a is gone b moves up to 7, so the repeated 7 must not be
  // carried out a second time on the shortened list. 99 is ignored, and file at 1 stays as a
  // built-in.
  counters.Remove(CounterPositions{7, 99, 9, 7, 1});
  EXPECT_EQ(Counts(counters), "artboard:1 file:1 row_file:1 running_file:1 template_file:1 job:1 export:1 b:1");
}

TEST(Counters, HardResetRestoresTheBuiltins) {
  Counters counters;
  counters.Add(json::parse(R"({"name":"extra"})"));
  // Changes the trigger and the standard flag as well as the name, which the text from Counts
  // can't show.
  counters.AddEdit(json::parse(R"({"name":"job","newName":"jobs","incrementTrigger":"x","standard":false})"));
  counters.Increment(std::string("file"));
  counters.HardReset();
  EXPECT_EQ(Counts(counters), kFreshCounts);
  // Compares all of job's fields with those of a new list, so the changed trigger and flag must be
  // back too.
  EXPECT_EQ(counters.At(5).WriteJson(), Counters().At(5).WriteJson());
}

}  // namespace
