#pragma once

class QWidget;

namespace MODGENERAL {

// The busy state of a command: the wait cursor, and the user's input to the
// main window and its page held back.  The window stays enabled, so the
// fields do not lose their focus to the busy state itself, and message boxes
// opened during the command take input (the cursor is the arrow over them).
// Turning it on or off twice is the same as once.
void IndicarOcupado(bool ocupado);
bool EstaOcupado();

// The window whose input the busy state holds back (the main window);
// without one, the busy state shows the cursor only.
void FijarVentanaOcupada(QWidget *ventana);

} // namespace MODGENERAL

// Busy for the life of the object: every way out of a command, an error
// included, puts the state back as it was before (not busy, unless an outer
// command was busy already).
class Ocupado {
public:
    Ocupado();
    ~Ocupado();
    Ocupado(const Ocupado &) = delete;
    Ocupado &operator=(const Ocupado &) = delete;

private:
    bool anterior_;
};
