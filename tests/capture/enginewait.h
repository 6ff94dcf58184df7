#pragma once
// Limit for every wait on the engine's threads, as in the main window's
// tests: a loaded machine only makes them slower, and a wait ends as soon
// as what it waits for happens.
constexpr int EngineWait = 30000;
