// What tolv-host tells about a request before it is sent, from the documented requests
// (RequestDocs.h): the keys the request doesn't read, and the names nearest to an unknown one.
#pragma once

#include <string>
#include <vector>

namespace host {

// One warning per top-level key of the request (a JSON object) that its request doesn't read:
// `warning: NAME does not read "KEY"`; for a batchCall also for the keys of each item's data.
// Nothing for a request that is not an object or a name that is not documented.
std::vector<std::string> UnreadKeyWarnings(const std::string& name, const std::string& request);

// For a name no request has: "did you mean ...?" with the nearest names; empty otherwise.
std::string NearestNamesHint(const std::string& name);

// Every documented request, one line each: the name and its summary.
std::string RequestList();

}  // namespace host
