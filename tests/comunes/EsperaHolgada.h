#pragma once

// The longest a test waits for something the program does by itself in a
// moment (a posted event, a short timer, a window drawn again): far beyond
// what the busiest machine takes, since every such wait ends as soon as the
// thing has happened and costs nothing more.  A wait that runs out is a
// failure, never a machine too slow.
constexpr int EsperaHolgadaMs = 60000;
