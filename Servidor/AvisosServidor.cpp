/*
 * Keeps one process-wide hook in a function-local static, created on first use: FijarAviso
 * replaces it, Avisar calls it, and an empty function restores the stderr printer.
 */
#include "AvisosServidor.h"

#include <cstdio>
#include <utility>

namespace svr {

namespace {

void avisoPorDefecto(const std::string &texto, const std::string &titulo)
{
    if (titulo.empty())
        std::fprintf(stderr, "%s\n", texto.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", titulo.c_str(), texto.c_str());
}

FuncionAviso &aviso()
{
    static FuncionAviso f = avisoPorDefecto;
    return f;
}

} // namespace

void FijarAviso(FuncionAviso funcion)
{
    aviso() = funcion ? std::move(funcion) : FuncionAviso(avisoPorDefecto);
}

void Avisar(const std::string &texto, const std::string &titulo)
{
    aviso()(texto, titulo);
}

} // namespace svr
