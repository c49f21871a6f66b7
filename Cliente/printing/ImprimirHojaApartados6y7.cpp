// The sections 6 and 7 page: its assembly and section 6, the cessation.
#include "Imprimir.h"

#include "Consultas.h"
#include "EstadoPrograma.h"
#include "cApartado6.h"
#include "cFecha.h"

namespace {

using F = FormaPaso;

// The cause the user typed instead of choosing one from the list.
constexpr int16_t CausaOtras = 99;

constexpr PasoImpresion EtiquetasApartado6[] = {
    Linea(0, 4, 193, 4),
    Linea(80, 4, 80, 15),
    Rotulo(F::Par, 62, 1.5, 8, true, false, "6.ATALA: AMIERA", "APARTADO 6: CESE"),
    Rotulo(F::Texto, 2, 5.5, 8, false, false, "Amaitze edo erabakitze data"),
    Rotulo(F::Texto, 2, 8.5, 8, false, false, "Fecha de cese o acuerdo"),
    Linea(36, 4, 36, 15),
    Rotulo(F::Texto, 38, 5.5, 8, false, false, "Erregistroko inskripzio data"),
    Rotulo(F::Texto, 38, 8.5, 8, false, false, "Fecha de inscripción en el registro"),
    Rotulo(F::Par, 85, 5.5, 8, false, false, "Arrazoia", "Causa"),
    Rotulo(F::Texto, 105, 5.7, 6, false, false,
           "(Atal hau betetzeak berarekin dakar zergapekoaren jarduera guztiei Jarduera Ekonomikoen gaineko"),
    Rotulo(F::Texto, 85, 7.7, 6, false, false,
           "Zergan baja ematea, etxebizitza alokatzeko jarduerari izan ezik (1.8611 epigrafea). / El rellenar este "
           "apartado supondrá también"),
    Rotulo(F::Texto, 85, 9.7, 6, false, false,
           "la baja de todas las actividades económicas del obligado tributario excepto la 1.8611 de alquiler de "
           "vivienda si es que lo tuviera.)"),
};

// The text of a cessation cause in the user's language, read from the
// lookup table each time the page is drawn; empty when the table has no row
// for the code.
QString TextoCausaCese(int16_t causa)
{
    const QString codigo = QString::number(causa);
    const QString sql = MODGENERAL::TextoIdioma(
        QStringLiteral("Select CAUSACAS From TCausasCese WHERE  CODCAUSA='") + codigo + QLatin1Char('\''),
        QStringLiteral("Select CAUSAEUS From TCausasCese WHERE  CODCAUSA='") + codigo + QLatin1Char('\''));
    comun::Variant resultado = std::string();
    MODGENERAL::ObtenerCausaCese(sql, resultado);
    if (resultado.esNulo() || resultado.esVacio())
        return {};
    return QString::fromStdString(resultado.aTexto());
}

} // namespace

void Imprimir::ImprimirHojaApartados6y7(Mm x, Mm y, ImagenImpresion copia)
{
    // The header stands at its own place whatever origin the page is given.
    FijarAnchoLinea(6);
    ImprimirCabeceraApartados6y7(0.1_mm, 4_mm, 29_mm, 193_mm);

    FijarAnchoLinea(6);
    DibujarRecuadro(x, y + 3_mm, x + 193_mm, y + 15_mm);
    ImprimirEtiquetasIdentificacion(x, y + 3_mm);
    ImprimirDatosIdentificacion(x, y + 3_mm);

    FijarAnchoLinea(6);
    DibujarRecuadro(x, y + 18_mm, x + 193_mm, y + 33_mm);
    ImprimirEtiquetasApartado6(0.1_mm, y + 18_mm);
    ImprimirDatosApartado6(0.1_mm, y + 18_mm);

    FijarAnchoLinea(6);
    DibujarRecuadro(x, y + 34_mm, x + 193_mm, y + 252_mm);
    ImprimirEtiquetasApartado7(0.1_mm, y + 34_mm);
    ImprimirDatosApartado7(0.1_mm, y + 43_mm);

    PintarEtiquetaCopia(copia);
    FinDocumento();
}

void Imprimir::ImprimirEtiquetasApartado6(Mm x, Mm y)
{
    DibujarPasos(x, y, EtiquetasApartado6);
}

void Imprimir::ImprimirDatosApartado6(Mm x, Mm y)
{
    const cApartado6 &a = gApartado6();
    FijarTamano(8);
    FijarNegrita(true);
    FijarCursiva(false);
    if (a.FECHACESE() != 0)
        EscribirTexto(x + 9_mm, y + 11.5_mm, gFecha().LongToString(a.FECHACESE()));
    if (a.FechaInscripcion != 0)
        EscribirTexto(x + 50_mm, y + 11.5_mm, gFecha().LongToString(a.FechaInscripcion));
    const QString causa =
        a.CAUSA == CausaOtras ? QString(a.DESCRIPCIONCAUSA) : TextoCausaCese(a.CAUSA);
    EscribirTexto(x + 85_mm, y + 12_mm, causa);
}
