#pragma once

#include <chrono>

// The clock that times an annex page and the pause after it.  A full page of
// participants or successors is followed by a pause as long as the page took
// to compose, during which the program keeps answering; tests put a clock of
// their own here so that no test waits.
class RelojImpresion {
public:
    virtual ~RelojImpresion() = default;
    // A steady time: it never jumps back, not even at midnight, so a pause
    // lasts only as long as the page took.
    virtual std::chrono::milliseconds Ahora() = 0;
    // Lets the program handle its events until `duracion` has passed.
    virtual void Esperar(std::chrono::milliseconds duracion) = 0;

    // The clock print runs use: the system's unless a test set another.
    static RelojImpresion *&Actual();
};

// The system's steady clock and the event loop.
class RelojSistema : public RelojImpresion {
public:
    std::chrono::milliseconds Ahora() override;
    void Esperar(std::chrono::milliseconds duracion) override;
};
