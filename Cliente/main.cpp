/*
 * Starts the program through Arrancar with the page registration; its result is the exit code.
 */
#include "Arranque.h"
#include "RegistroPaginasDeclaracion.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return Arrancar(app, &RegistrarPaginas);
}
