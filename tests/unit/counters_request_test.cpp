/*
 * Sends JSON request texts to ProcessCountersRequest and checks both what comes back and what
 * happened to the Counters list it was given. Requests act on a list the test owns, so state
 * carries from one request to the next and Counts shows it at the end. Two kinds of failure are
 * kept apart: a well-formed request that can't be carried out gets a reply with an "error" key,
 * while unreadable JSON, a wrongly typed uid, method or counter name and an increment out of range
 * leave as exceptions. In the exception tests the list must come out as it went in.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/BadInput.h"
#include "counter_counts.h"
#include "export/CountersRequest.h"

using nlohmann::json;

namespace {

// The built-in names in list order, the same order as in kFreshCounts. It is spliced into whole
// replies, so a built-in that is added, renamed or moved has to be changed here too.
const std::string kAllNames = R"(["artboard","file","row_file","running_file","template_file","job","export"])";
// The fresh "file" counter as getProperties writes it. The keys stand in alphabetical order
// without spaces because nlohmann::json sorts object keys and dumps compactly by default. One
// conversation swaps the 11 characters of "padding":1 in a copy for "padding":4, so that piece
// must stay spelled exactly so.
const std::string kFileObject =
    R"({"builtin":true,"count":1,"erasable":false,"incrementBy":1,"incrementTrigger":"file",)"
    R"("name":"file","padding":1,"resetTrigger":"manual","standard":true,"start":1})";

struct Exchange {
  std::string request;
  std::string reply;
};

// The exchanges share one list and run in order, so a later request sees what the earlier ones
// did: "standards" is asked twice, and the second reply lacks "job" because the request between
// them cleared its flag.
struct Conversation {
  const char* title;
  std::vector<Exchange> exchanges;
  // Compared once, after the last exchange. In the reset conversation all counts go from 1 to 5,
  // then triggerReset puts artboard, row_file and job, which listen to "export", at 0. The last
  // reset takes file and template_file to their start of 1, since the value "9" is a string and is
  // passed over. That leaves running_file and export at 5.
  std::string countsAfter;
};

// Each conversation runs on a fresh list; every reply is compared byte for byte.
TEST(CountersRequest, Conversations) {
  // The increment conversation shows how the choice of counters works. Without names all counts go
  // to 2; "counters":"file" is no array and so names nothing, which takes all of them to 3. Then
  // ["File"] by 5 makes file 8, and "incrementBy":"5" is no number, so job moves by its own step
  // to 4. An array whose names are all unknown is an error instead, so a misspelt name doesn't
  // move the whole list. A filter that leaves nothing over, as for job with trigger "file", is
  // still a success.
  const std::vector<Conversation> conversations = {
      {"list and envelope",
       {{R"({"uid":"u1","method":"list"})",
         R"({"counters":)" + kAllNames + R"(,"eventType":"counters","method":"list","uid":"u1"})"}},
       kFreshCounts},
      {"standards follow the standard flag",
       {{R"({"method":"standards"})",
         R"({"eventType":"counters","method":"standards","standardCounters":)" + kAllNames + "}"},
        {R"({"method":"setProperties","name":"job","standard":false})",
         R"({"eventType":"counters","method":"setProperties"})"},
        {R"({"method":"standards"})", R"({"eventType":"counters","method":"standards","standardCounters":)"
                                      R"(["artboard","file","row_file","running_file","template_file","export"]})"}},
       kFreshCounts},
      {"getProperties in list order, unknown names skipped",
       {{R"({"method":"getProperties","counters":["job","File","nope"]})",
         R"({"counters":[)" + kFileObject +
             R"(,{"builtin":true,"count":1,"erasable":false,"incrementBy":1,"incrementTrigger":"job",)"
             R"("name":"job","padding":1,"resetTrigger":"export","standard":true,"start":1}],)"
             R"("eventType":"counters","method":"getProperties"})"},
        {R"({"method":"getProperties","counters":["nope"]})",
         R"({"counters":[],"eventType":"counters","method":"getProperties"})"}},
       kFreshCounts},
      {"increment every counter, named ones, by a step",
       {{R"({"method":"increment"})", R"({"eventType":"counters","method":"increment"})"},
        {R"({"method":"increment","counters":"file"})", R"({"eventType":"counters","method":"increment"})"},
        {R"({"method":"increment","counters":["File"],"incrementBy":5})",
         R"({"eventType":"counters","method":"increment"})"},
        {R"({"method":"increment","counters":["job"],"incrementBy":"5"})",
         R"({"eventType":"counters","method":"increment"})"}},
       "artboard:3 file:8 row_file:3 running_file:3 template_file:3 job:4 export:3"},
      {"increment naming no counter",
       {{R"({"method":"increment","counters":["nope"]})",
         R"({"error":"Can't read counters","eventType":"counters","method":"increment"})"}},
       kFreshCounts},
      {"triggerIncrement filters after choosing",
       {{R"({"method":"triggerIncrement","incrementTrigger":"file"})",
         R"({"eventType":"counters","method":"triggerIncrement"})"},
        {R"({"method":"triggerIncrement","counters":["job"],"incrementTrigger":"file"})",
         R"({"eventType":"counters","method":"triggerIncrement"})"},
        {R"({"method":"triggerIncrement","counters":["nope"],"incrementTrigger":"file"})",
         R"({"error":"Can't read counters","eventType":"counters","method":"triggerIncrement"})"},
        {R"({"method":"triggerIncrement","counters":["export"]})",
         R"({"eventType":"counters","method":"triggerIncrement"})"}},
       "artboard:1 file:2 row_file:2 running_file:2 template_file:1 job:1 export:2"},
      {"triggerReset to a value, reset to the start",
       {{R"({"method":"increment","incrementBy":4})", R"({"eventType":"counters","method":"increment"})"},
        {R"({"method":"triggerReset","resetTrigger":"Export","value":0})",
         R"({"eventType":"counters","method":"triggerReset"})"},
        {R"({"method":"reset","counters":["file","template_file"],"value":"9"})",
         R"({"eventType":"counters","method":"reset"})"},
        {R"({"method":"reset","counters":["nope"]})",
         R"({"error":"Can't read counters","eventType":"counters","method":"reset"})"}},
       "artboard:0 file:1 row_file:0 running_file:5 template_file:1 job:0 export:5"},
      {"add once per name",
       {{R"({"method":"add","name":"Batch No","count":3})", R"({"eventType":"counters","method":"add"})"},
        {R"({"method":"add","name":"batch-no"})",
         R"({"error":"Can't add a counter","eventType":"counters","method":"add"})"},
        {R"({"method":"add"})", R"({"error":"Can't add a counter","eventType":"counters","method":"add"})"}},
       kFreshCounts + " batch_no:3"},
      {"setProperties changes only the given keys",
       {{R"({"method":"setProperties","name":"file","padding":4})",
         R"({"eventType":"counters","method":"setProperties"})"},
        {R"({"method":"getProperties","counters":["file"]})",
         R"({"counters":[)" +
             std::string(kFileObject).replace(kFileObject.find(R"("padding":1)"), 11, R"("padding":4)") +
             R"(],"eventType":"counters","method":"getProperties"})"}},
       kFreshCounts},
      {"setProperties cannot lift the protection from removal",
       {{R"({"method":"add","name":"b","builtin":true})", R"({"eventType":"counters","method":"add"})"},
        {R"({"method":"add","name":"e","erasable":false})", R"({"eventType":"counters","method":"add"})"},
        {R"({"method":"setProperties","name":"b","builtin":false})",
         R"({"eventType":"counters","method":"setProperties"})"},
        {R"({"method":"setProperties","name":"e","erasable":true})",
         R"({"eventType":"counters","method":"setProperties"})"},
        {R"({"method":"setProperties","name":"file","erasable":true})",
         R"({"eventType":"counters","method":"setProperties"})"},
        {R"({"method":"remove","counters":["b","e","file"]})", R"({"eventType":"counters","method":"remove"})"}},
       kFreshCounts + " b:1 e:1"},
      {"setProperties creates only with a new name",
       {{R"({"method":"setProperties","name":"nothing_here"})",
         R"({"error":"Can't set counter properties","eventType":"counters","method":"setProperties"})"},
        {R"({"method":"setProperties","name":"nothing_here","newName":"n1","count":7})",
         R"({"eventType":"counters","method":"setProperties"})"},
        {R"({"method":"setProperties","counter":"job","newName":"n1"})",
         R"({"error":"Can't set counter properties","eventType":"counters","method":"setProperties"})"}},
       kFreshCounts + " n1:7"},
      {"remove only what may go",
       {{R"({"method":"remove","all":true})",
         R"({"error":"Can't remove counters","eventType":"counters","method":"remove"})"},
        {R"({"method":"remove"})", R"({"error":"Can't remove counters","eventType":"counters","method":"remove"})"},
        {R"({"method":"add","name":"a"})", R"({"eventType":"counters","method":"add"})"},
        {R"({"method":"add","name":"kept","builtin":true})", R"({"eventType":"counters","method":"add"})"},
        {R"({"method":"remove","all":true})", R"({"eventType":"counters","method":"remove"})"},
        {R"({"method":"remove","counters":["kept"]})", R"({"eventType":"counters","method":"remove"})"}},
       kFreshCounts + " kept:1"},
      {"hardReset brings back the built-ins",
       {{R"({"method":"add","name":"a"})", R"({"eventType":"counters","method":"add"})"},
        {R"({"method":"setProperties","name":"job","newName":"jobs","count":5})",
         R"({"eventType":"counters","method":"setProperties"})"},
        {R"( {"method":"hardReset"} )", R"({"eventType":"counters","method":"hardReset"})"},
        {R"({"method":"list"})", R"({"counters":)" + kAllNames + R"(,"eventType":"counters","method":"list"})"}},
       kFreshCounts},
      {"unknown or missing method",
       {{R"({"uid":"","method":"List"})",
         R"({"error":"Unknown method","eventType":"counters","method":"List","uid":""})"},
        {R"({"uid":"9"})", R"({"error":"No method found","eventType":"counters","uid":"9"})"},
        {R"(["method"])", R"({"error":"No method found","eventType":"counters"})"}},
       kFreshCounts},
  };
  for (const Conversation& conversation : conversations) {
    SCOPED_TRACE(conversation.title);
    // Made inside the loop, so counters added or renamed by one conversation can't reach the next.
    Counters counters;
    for (const Exchange& exchange : conversation.exchanges) {
      // EXPECT rather than ASSERT, so the remaining exchanges still run after a mismatch; the
      // first failure is the one to read, as later ones may only follow from it.
      EXPECT_EQ(ProcessCountersRequest(counters, exchange.request).text, exchange.reply) << exchange.request;
    }
    EXPECT_EQ(Counts(counters), conversation.countsAfter);
  }
}

// A count never wraps: the increment that would carry one beyond the 32-bit range is the request's
// read error, and no counter moves, not even those it could count on.
TEST(CountersRequest, IncrementsBeyondTheRangeThrowAndChangeNothing) {
  Counters counters;
  // Puts file at the upper end of the range and, on the next line, job at the lower end, so that a
  // single step up or down is enough to leave it.
  ProcessCountersRequest(counters, R"({"method":"setProperties","name":"file","count":2147483647})");
  ProcessCountersRequest(counters, R"({"method":"setProperties","name":"job","count":-2147483648})");
  // Taken after the setup, which moves two counts itself.
  const std::string before = Counts(counters);
  // Each request mixes counters that could move with one that can't: artboard would fit but file
  // would reach 2147483648; by -1 the others fit but job would fall below -2147483648; the "file"
  // trigger also moves row_file and running_file, which have room.
  for (const char* request :
       {R"({"method":"increment","counters":["artboard","file"]})", R"({"method":"increment","incrementBy":-1})",
        R"({"method":"triggerIncrement","incrementTrigger":"file"})"}) {
    EXPECT_THROW(ProcessCountersRequest(counters, request), IntegerOutOfRange) << request;
  }
  EXPECT_EQ(Counts(counters), before);
}

// The list is compared only after all the requests have run, as none of them may leave a trace.
TEST(CountersRequest, MalformedRequestsThrowAndChangeNothing) {
  // Empty text, text that is no JSON, something after the closing brace, and a comment, which
  // nlohmann::json refuses unless asked to ignore it.
  const char* const parseFailures[] = {"", "nope", R"({"method":"list"} x)", R"({"method":"list" /* c */})"};
  // Valid JSON with a wrong type where a string is needed. The uid has to be checked before
  // hardReset acts, and the names before counting starts, or "file" would have moved by the time
  // the 1 after it is met.
  const char* const typeFailures[] = {
      R"({"uid":7,"method":"hardReset"})",
      R"({"method":5})",
      R"({"method":"increment","counters":["file",1]})",
      R"({"method":"remove","counters":[null]})",
  };
  Counters counters;
  // Without an extra counter a hardReset that slipped through would go unseen, because a fresh
  // list looks the same after it.
  counters.Add(json{{"name", "extra"}});
  const std::string before = Counts(counters);
  for (const char* request : parseFailures) {
    EXPECT_THROW(ProcessCountersRequest(counters, request), json::parse_error) << request;
  }
  for (const char* request : typeFailures) {
    EXPECT_THROW(ProcessCountersRequest(counters, request), json::type_error) << request;
  }
  EXPECT_EQ(Counts(counters), before);
}

}  // namespace
