#include "ParticipesDatGen.h"

#include "cDatosGenerales.h"
#include "cDeclaraciones.h"

// The participants and successors in memory are joined here as their
// classes land; until then annex III keeps its filled flag on its own.
#if 0 // Enable when cParticipes.h, cParLista.h and cAnexoIII.h are in place.
#include "cAnexoIII.h"
#include "cParLista.h"
#include "cParticipes.h"
#endif

namespace ParticipesDatGen {

namespace {

#if 1 // Stand-in for cAnexoIII while it is not in the model.
bool &anexoIIILlenoProvisional()
{
    static bool lleno = false;
    return lleno;
}
#endif

} // namespace

AccionParticipe AccionGuardar(const QString &modoDeclaracion, const QString &modoParticipe, int32_t cspa)
{
    if (modoDeclaracion == QLatin1String("A")) {
        // A new declaration or a copy: every participant not deleted is new
        // under the new key.
        if (modoParticipe == QLatin1String("A") || modoParticipe == QLatin1String("C"))
            return AccionParticipe::Anadir;
        return AccionParticipe::Ninguna;
    }
    if (modoDeclaracion == QLatin1String("C")) {
        if (modoParticipe == QLatin1String("A"))
            return AccionParticipe::Anadir;
        if (modoParticipe == QLatin1String("C"))
            return cspa != 0 ? AccionParticipe::Modificar : AccionParticipe::Anadir;
        if (modoParticipe == QLatin1String("E"))
            return cspa != 0 ? AccionParticipe::Eliminar : AccionParticipe::Ninguna;
    }
    return AccionParticipe::Ninguna;
}

void GuardarParticipes(const QString &modoDeclaracion, int32_t clave)
{
    (void)modoDeclaracion;
    (void)clave;
#if 0 // Enable when cParticipes.h is in place.
    for (auto &participe : ColParticipes()) {
        switch (AccionGuardar(modoDeclaracion, participe->Modo, participe->cspa)) {
        case AccionParticipe::Anadir:
            participe->csde = clave;
            participe->AnadirParticipe();
            // Stored now: a second save after a later failure updates it.
            participe->Modo = QStringLiteral("C");
            break;
        case AccionParticipe::Modificar:
            participe->ModificarParticipe();
            break;
        case AccionParticipe::Eliminar:
            participe->EliminarParticipe();
            break;
        case AccionParticipe::Ninguna:
            break;
        }
    }
#endif
}

void GuardarSucesores(const QString &modoDeclaracion, int32_t clave)
{
    (void)modoDeclaracion;
    (void)clave;
#if 0 // Enable when cAnexoIII.h is in place.
    if (modoDeclaracion == QLatin1String("A")) {
        // A copy stores its successors as new rows and leaves those of the
        // declaration copied in place.
        for (auto &sucesor : ColSucesores())
            sucesor->cssu = 0;
    }
    int32_t c = clave;
    gAnexoIII().GuardarSucesores(c);
#endif
}

void MarcarParticipesBorrados()
{
#if 0 // Enable when cParLista.h and cParticipes.h are in place.
    gParLista().Inicializar();
#endif
    gDatosGenerales().IniciarVarGen();
#if 0
    for (auto &participe : ColParticipes())
        participe->Modo = QStringLiteral("E");
#endif
}

bool AnexoIIILleno()
{
#if 0
    return gAnexoIII().Lleno;
#else
    return anexoIIILlenoProvisional();
#endif
}

void FijarAnexoIIILleno(bool lleno)
{
#if 0
    gAnexoIII().Lleno = lleno;
#else
    anexoIIILlenoProvisional() = lleno;
#endif
}

void InicializarAnexoIII()
{
#if 0
    gAnexoIII().InicializarDatos();
#else
    anexoIIILlenoProvisional() = false;
#endif
}

void SincronizarAnexoIII()
{
#if 1 // The model's load sets the flag itself once cAnexoIII is in place.
    anexoIIILlenoProvisional() = gDatosGenerales().AnexoIII == QLatin1String("X");
#endif
}

} // namespace ParticipesDatGen
