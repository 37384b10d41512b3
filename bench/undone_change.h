// Timing a change to the current document as one request, undone after each run outside the
// timing, so that every run finds the same document.
#pragma once

#include <benchmark/benchmark.h>

#include "AIDocument.h"
#include "runtime/Application.h"

namespace bench {

template <typename Change>
void TimeUndoneChange(benchmark::State& state, Change change) {
  for (auto _ : state) {
    host::App().documents.BeginRequest();
    change();
    host::App().documents.EndRequest();
    state.PauseTiming();
    sAIDocument->Undo();
    state.ResumeTiming();
  }
}

}  // namespace bench
